/*
 * The win needs both the arrival and the wish to finish, in either order: each method records its
 * half, and whichever completes the pair leads to GameManager's Win.
 */
#include "game/route/WinObjective.h"

#include "game/flow/GameManager.h"
#include "platform/reflect/Registry.h"

namespace game {

void WinObjective::IsOnThisArena()
{
    // Must be set before FinishGame is called below, which returns early without it.
    arrived_ = true;
    CharacterIsHere.Invoke();
    if (AutoFinishGame || finishWanted_)
        FinishGame();
}

void WinObjective::FinishGame()
{
    finishWanted_ = true;
    if (!arrived_)
        return;
    if (GameManager* manager = GameManager::Instance())
        manager->Win();
}

void WinObjective::Register(engine::Registry& registry)
{
    registry.Component<WinObjective>("WinObjective")
        .Inherits<IObjective>()
        .Field("CharacterIsHere", &WinObjective::CharacterIsHere)
        .Field("AutoFinishGame", &WinObjective::AutoFinishGame)
        .Method("FinishGame", &WinObjective::FinishGame);
}

}
