#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Animator;
class Registry;
}

namespace game {

// Bridge between the shooting modes and the hands' animation: sets its parameters and passes on
// the release frame of the throw.
class PlayerHandsAnimationController : public engine::Component {
public:
    engine::Ref<engine::Animator> Anim;
    // Raised at the release frame of the throw.
    engine::SceneEvent OnAnimationThrow;

    void SetToMachineGun();
    void SetToSimple();
    void MachineGunFire(bool Enabled);
    void Throw();
    // Called by the throw clip's animation event.
    void ThrowAnimationFinish();

    static void Register(engine::Registry& registry);
};

}
