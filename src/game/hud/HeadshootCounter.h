#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Notification.h"

namespace engine {
class Registry;
}

namespace game {

// Told with the new count and the world position of the event.
using HeadshootNumberWasChanged = engine::Notification<int, glm::vec3>;

// The run's headshots plus bonus kills (outside causes), one number the finales spend.
// A component in the game scene resets it when the scene starts.
class HeadshootCounter : public engine::Component {
public:
    static int& CurentHeadshoot();
    static HeadshootNumberWasChanged& WasHeadshootNumberChanged();
    static HeadshootNumberWasChanged& WasBonusNumberChanged();

    // Counts one, adds it to the saved lifetime tally and tells the listeners.
    static void AddedHeadshoot(const glm::vec3& position);
    static void AddedBonus(const glm::vec3& position);

    void Start() override;

    static void Register(engine::Registry& registry);
};

}
