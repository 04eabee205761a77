#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

class EnemyCoin;
class PositionData;

// Creates a wave of coin runners from a spawn layout, one per frame, and says when it is done.
class EnemyCoinSpawner : public engine::Component {
public:
    engine::Ref<PositionData> DataPosition;
    std::vector<engine::Ref<EnemyCoin>> List;
    engine::TemplateKey TestEnemy;

    void Spawn(std::function<void()> completion);
    engine::Sequence SlowSpawn(std::function<void()> completion);
    const engine::TemplateKey& GetObjectForId(int) const { return TestEnemy; }
    // Layout authoring: nothing to do while the game runs.
    void SaveCurentEnemySpawns() {}
    void InitCurentEnemyForScene() {}

    static void Register(engine::Registry& registry);
};

}
