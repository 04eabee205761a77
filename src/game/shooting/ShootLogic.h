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

protected:
    // A press may fire only when it began on the field of a level in play: one that began on a
    // screen, an advert or the tap that started the level stays spent until the finger lifts, even
    // once the screen has gone. Watched every frame and physics step.
    void WatchPress();
    bool PressSpent() const { return pressSpent_; }
    // A level waiting for its first tap, or won or lost, is not being played.
    static bool GameInPlay();
    static bool FingerOverInterface(int fingerId);
    static bool PointerOverInterface();

private:
    // The press under way has been looked at, and it may not fire.
    bool pressSeen_ = false;
    bool pressSpent_ = false;
};

}
