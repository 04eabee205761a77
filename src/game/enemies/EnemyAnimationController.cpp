#include "game/enemies/EnemyAnimationController.h"

#include "platform/reflect/Registry.h"

namespace game {

void EnemyAnimationController::SetMove()
{
    OnMove.Invoke();
}

void EnemyAnimationController::SetAtack()
{
    OnAtack.Invoke();
}

void EnemyAnimationController::SetWin()
{
}

void EnemyAnimationController::Register(engine::Registry& registry)
{
    registry.Component<EnemyAnimationController>("EnemyAnimationController")
        .Field("CurentAtackType", &EnemyAnimationController::CurentAtackType)
        .Field("MoveBool", &EnemyAnimationController::MoveBool)
        .Field("AtackTriger", &EnemyAnimationController::AtackTriger)
        .Field("WinTriger", &EnemyAnimationController::WinTriger)
        .Field("OnAtack", &EnemyAnimationController::OnAtack)
        .Field("OnMove", &EnemyAnimationController::OnMove)
        .Method("SetMove", &EnemyAnimationController::SetMove)
        .Method("SetAtack", &EnemyAnimationController::SetAtack)
        .Method("SetWin", &EnemyAnimationController::SetWin);
}

}
