#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Registry;
}

namespace game {

class ShootLogic;
class SyringaSkinData;

// The player's shooting rig: keeps the mode the skin record in force needs.
class ShootController : public engine::Component {
public:
    static ShootController* Instance();

    // Raised for every dart thrown.
    engine::SceneEvent WasShoted;
    std::vector<engine::Ref<ShootLogic>> ShottingLogics;
    engine::Ref<ShootLogic> ActoalShooting;
    // The rig's local rotation at rest, taken before the first frame.
    glm::quat StartRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
    void Start() override;

    // Switches to the mode the record needs and hands the record to it; false (with the error
    // "No ShootingClass") when no mode serves it, leaving the mode in force armed.
    bool SetActiveSyring(const SyringaSkinData& skinData);
    void WasShooted();

    static void Register(engine::Registry& registry);
};

}
