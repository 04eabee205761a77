/*
 * Hangs a marker on the head of an enemy at Start and removes it when the game manager reports the
 * start of play. The enemy is found by walking from the ride's mover to its first arena with
 * objectives, then to that arena's first objective. If a link in that chain is missing, no marker
 * is made.
 */
#include "game/settings/SetTutorialEnemy.h"

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/flow/GameManager.h"
#include "game/route/IObjective.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

// The first objective the ride stops for: the start platform of our routes holds none, so the
// first arena with objectives is the one the player faces first.
IObjective* FirstObjectiveOfRide(const MovingController& mover)
{
    // With arenas holding 0, 0 and 3 objectives, the answer is the first of the third arena. Later
    // objectives are not tried if that one is null.
    for (const engine::Ref<MovingArena>& arena : mover.Objectives)
        if (arena && !arena->Objectives.empty())
            return arena->Objectives.front().Get();
    return nullptr;
}

}

void SetTutorialEnemy::Start()
{
    if (!NeedToSet)
        return;
    if (GameManager* manager = GameManager::Instance())
        manager->OnGameStarted.AddListener(*this, [this] { Unset(); });
    const MovingController* mover = MovingController::Instance();
    IObjective* first = mover ? FirstObjectiveOfRide(*mover) : nullptr;
    // An objective of another kind casts to null, as does a null one, and then the level simply
    // has no marker.
    const Enemy* enemy = dynamic_cast<Enemy*>(first);
    if (enemy && enemy->Parts && enemy->Parts->Head)
        Set(enemy->Parts->Head->GetTransform());
}

void SetTutorialEnemy::Set(engine::Transform& transf)
{
    engine::GameObject* marker = Prefab.Empty() ? nullptr : engine::Assets().Instantiate(Prefab, &transf);
    if (!marker)
        return;
    // The position is relative to the head, so Padding is an offset from it and the marker moves
    // along with it.
    marker->GetTransform().SetLocalPosition(Padding);
    CreatedPrefab = marker;
}

void SetTutorialEnemy::Unset()
{
    // Play may start with no marker made, so the reference is tested first.
    if (CreatedPrefab)
        GetEngine().Destroy(*CreatedPrefab);
}

void SetTutorialEnemy::Register(engine::Registry& registry)
{
    registry.Component<SetTutorialEnemy>("SetTutorialEnemy")
        .Field("Prefab", &SetTutorialEnemy::Prefab)
        .Field("Padding", &SetTutorialEnemy::Padding)
        .Field("NeedToSet", &SetTutorialEnemy::NeedToSet)
        .Method("Unset", &SetTutorialEnemy::Unset);
}

}
