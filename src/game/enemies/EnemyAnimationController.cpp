/*
 * Turns an enemy's walk, attack and win into animator parameters whose names come from fields,
 * apart from the fixed AtackType. Walking is a lasting bool, while attack and win are one-time
 * triggers. OnMove and OnAtack are raised after the animator is set, and not at all without one.
 */
#include "game/enemies/EnemyAnimationController.h"

#include "platform/anim/Animator.h"
#include "platform/reflect/Registry.h"

namespace game {

void EnemyAnimationController::SetMove()
{
    if (!anim)
        return;
    anim->SetBool(MoveBool, true);
    OnMove.Invoke();
}

void EnemyAnimationController::SetAtack()
{
    if (!anim)
        return;
    // The type goes in before the trigger, so the animator already holds it when the attack fires;
    // CurentAtackType 2 is sent as 2.0.
    anim->SetFloat("AtackType", static_cast<float>(CurentAtackType));
    anim->SetTrigger(AtackTriger);
    OnAtack.Invoke();
}

void EnemyAnimationController::SetWin()
{
    if (anim)
        anim->SetTrigger(WinTriger);
}

void EnemyAnimationController::Register(engine::Registry& registry)
{
    registry.Component<EnemyAnimationController>("EnemyAnimationController")
        .Field("CurentAtackType", &EnemyAnimationController::CurentAtackType)
        .Field("MoveBool", &EnemyAnimationController::MoveBool)
        .Field("AtackTriger", &EnemyAnimationController::AtackTriger)
        .Field("WinTriger", &EnemyAnimationController::WinTriger)
        .Field("anim", &EnemyAnimationController::anim)
        .Field("OnAtack", &EnemyAnimationController::OnAtack)
        .Field("OnMove", &EnemyAnimationController::OnMove)
        .Method("SetMove", &EnemyAnimationController::SetMove)
        .Method("SetAtack", &EnemyAnimationController::SetAtack)
        .Method("SetWin", &EnemyAnimationController::SetWin);
}

}
