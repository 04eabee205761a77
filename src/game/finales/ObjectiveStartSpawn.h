#pragma once
#include "game/route/IObjective.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class FinishHelicopterObjective;

// On an earlier arena: spawns the helicopter finale's runners ahead of time; its arena does not
// wait for it.
class ObjectiveStartSpawn : public IObjective {
public:
    engine::Ref<FinishHelicopterObjective> HelicopterObj;

    void IsOnThisArena() override;

    static void Register(engine::Registry& registry);
};

}
