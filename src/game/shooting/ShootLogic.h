#pragma once
#include "game/shooting/ShootingType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class ShootController;
class SyringaSkinData;

// Base of a shooting mode, a component beside the shooting controller.
class ShootLogic : public engine::Component {
public:
    engine::Ref<game::ShootController> ShootController;
    ShootingType Type = ShootingType::Simple;
    bool IsActive = false;

    // Raises the owner's WasShoted.
    virtual void WasShooted();
    virtual void EnableShootMode() {}
    virtual void DisableShootMode() {}
    // Re-reads the record in force.
    virtual void UpdateShootMode() {}
    virtual void UpdateShootMode(const SyringaSkinData& data) {}

    static void Register(engine::Registry& registry);
};

}
