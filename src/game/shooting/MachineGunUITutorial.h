#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// The overlay that teaches holding a finger down to fire, made on demand by the screen caller.
class MachineGunUITutorial : public engine::Component {
public:
    static MachineGunUITutorial* Instance();

    void Awake() override;

    static void EnableUI();
    static void DisableUI();

    static void Register(engine::Registry& registry);
};

}
