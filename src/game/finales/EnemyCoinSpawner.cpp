/*
 * Builds a wave of coin runners from a stored layout, one per frame, and calls back when the
 * layout is used up. Spawn starts the sequence, which fills List as it goes, so the list is
 * complete only when the callback runs. The runners are placed and given a speed here, but
 * SetToMove is left to others.
 */
#include "game/finales/EnemyCoinSpawner.h"

#include "game/finales/EnemyCoin.h"
#include "game/finales/PositionData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void EnemyCoinSpawner::Spawn(std::function<void()> completion) { StartSequence(SlowSpawn(std::move(completion))); }

// The callback is taken by value so that the coroutine keeps its own copy across the waits.
engine::Sequence EnemyCoinSpawner::SlowSpawn(std::function<void()> completion)
{
    List.clear();
    // The layout is read by value: a spawner removed mid-wave ends the sequence with it.
    const std::vector<PositionData::Data> places = DataPosition ? DataPosition->Positions : std::vector<PositionData::Data>{};
    for (const PositionData::Data& place : places) {
        engine::GameObject* copy = engine::Assets().Instantiate(GetObjectForId(place.Type), &GetTransform());
        EnemyCoin* runner = copy ? copy->GetComponent<EnemyCoin>() : nullptr;
        if (!runner) {
            engine::Log::Warning("EnemyCoinSpawner: '" + TestEnemy.Key + "' makes no EnemyCoin");
            if (copy)
                GetEngine().Destroy(*copy);
            // A place that yields no runner is skipped without a wait, and the rest of the wave
            // goes on.
            continue;
        }
        copy->GetTransform().SetLocalRotation(place.Rotation);
        copy->GetTransform().SetLocalPosition(place.Position);
        runner->MoveSpeed = place.SecondData;
        List.push_back(runner);
        co_await engine::EndOfFrame();
    }
    // Also reached with no layout at all, so the caller hears back even from an empty wave.
    if (completion)
        completion();
    co_await engine::NextFrame();
}

void EnemyCoinSpawner::Register(engine::Registry& registry)
{
    registry.Component<EnemyCoinSpawner>("EnemyCoinSpawner")
        .Field("DataPosition", &EnemyCoinSpawner::DataPosition)
        .Field("List", &EnemyCoinSpawner::List)
        .Field("TestEnemy", &EnemyCoinSpawner::TestEnemy);
}

}
