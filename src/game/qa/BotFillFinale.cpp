#include "game/qa/BotFillFinale.h"

#include "game/finales/FinishDamagiable.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace game {

bool BotFillFinale::Present(const engine::Engine& engine) { return engine.FindComponent<FinishDamagiable>() != nullptr; }

std::optional<glm::vec3> BotFillFinale::Target(const engine::Engine& engine)
{
    const FinishDamagiable* target = engine.FindComponent<FinishDamagiable>();
    if (!target || !target->IsAlive)
        return std::nullopt;
    return target->GetTransform().Position();
}

}
