#pragma once
#include "game/shooting/ShootingType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Camera;
class Registry;
class Transform;
}

namespace game {

class PlayerHandsAnimationController;
class ShootController;
class SyringaSkinData;

// Base of a shooting mode, a component beside the shooting controller: the weapon it makes from the
// record in force hangs from an anchor, it aims through the scene's camera and works the hands.
class ShootLogic : public engine::Component {
public:
    engine::Ref<game::ShootController> ShootController;
    ShootingType Type = ShootingType::Simple;
    bool IsActive = false;
    // Anchor the weapon is made under (the hand for a dart, the gun mount).
    engine::Ref<engine::Transform> Position;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<PlayerHandsAnimationController> animcontroll;

    // Raises the owner's WasShoted.
    virtual void WasShooted();
    virtual void EnableShootMode() {}
    virtual void DisableShootMode() {}
    // Re-reads the record in force (or takes the one given) and makes its weapon ready.
    void UpdateShootMode();
    void UpdateShootMode(const SyringaSkinData& data);
    // The finger is down and firing.
    bool Presed() const { return Presed_; }

    static void Register(engine::Registry& registry);

protected:
    // The weapon template a record names, and making it ready in the anchor.
    virtual void TakeWeapon(const engine::TemplateKey&) {}
    virtual void ReadyWeapon() {}
    // A rig created before the scene's camera finds it when it first aims.
    engine::Camera* AimCamera();

    bool Presed_ = false;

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
