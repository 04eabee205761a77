/*
 * Turns calls from the shooting modes into Animator parameters: one bool for holding the machine
 * gun, one for firing it, and a trigger for the throw. The way back is ThrowAnimationFinish, which
 * raises OnAnimationThrow for its listeners.
 */
#include "game/shooting/PlayerHandsAnimationController.h"

#include "platform/anim/Animator.h"
#include "platform/reflect/Registry.h"

namespace game {

void PlayerHandsAnimationController::SetToMachineGun()
{
    if (Anim)
        Anim->SetBool("machinegun", true);
}

void PlayerHandsAnimationController::SetToSimple()
{
    if (!Anim)
        return;
    Anim->SetBool("machinegun", false);
    // The machine-gun mode can be disabled in mid-burst without telling the hands that firing
    // stopped, so the firing flag is cleared here as well.
    Anim->SetBool("machinegun_fire", false);
}

void PlayerHandsAnimationController::MachineGunFire(bool Enabled)
{
    if (Anim)
        Anim->SetBool("machinegun_fire", Enabled);
}

void PlayerHandsAnimationController::Throw()
{
    if (Anim)
        Anim->SetTrigger("throw");
}

// Needs no Animator; ShootLogicSimple listens to this event to launch its waiting dart.
void PlayerHandsAnimationController::ThrowAnimationFinish() { OnAnimationThrow.Invoke(); }

void PlayerHandsAnimationController::Register(engine::Registry& registry)
{
    registry.Component<PlayerHandsAnimationController>("PlayerHandsAnimationController")
        .Field("Anim", &PlayerHandsAnimationController::Anim)
        .Field("OnAnimationThrow", &PlayerHandsAnimationController::OnAnimationThrow)
        .Method("SetToMachineGun", &PlayerHandsAnimationController::SetToMachineGun)
        .Method("SetToSimple", &PlayerHandsAnimationController::SetToSimple)
        .Method("MachineGunFire", &PlayerHandsAnimationController::MachineGunFire)
        .Method("Throw", &PlayerHandsAnimationController::Throw)
        .Method("ThrowAnimationFinish", &PlayerHandsAnimationController::ThrowAnimationFinish);
}

}
