/*
 * Holds one shared boss flag, which the component copies from IsBossLevel on waking and enabling
 * and clears on destruction.
 */
#include "game/flow/BossLevelData.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
struct BossFlag {
    bool value = false;
};
}

bool& BossLevelData::IsABoss() { return engine::Statics<BossFlag>().value; }

void BossLevelData::Register(engine::Registry& registry)
{
    registry.Component<BossLevelData>("BossLevelData").Field("IsBossLevel", &BossLevelData::IsBossLevel);
}

}
