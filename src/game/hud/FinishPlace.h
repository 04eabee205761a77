#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// Placed in a level: fills the progress bar as a moving reference closes in on this place; near
// enough (97 %) counts as there, and the bar stays full.
class FinishPlace : public engine::Component {
public:
    engine::Ref<engine::GameObject> RefTransform;
    float StartDistance = 0.0f;

    void FixedUpdate() override;

    bool IsFilled() const { return wasFilled; }

    static void Register(engine::Registry& registry);

private:
    bool wasInit = false;
    bool wasFilled = false;
};

}
