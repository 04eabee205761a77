#include "game/qa/BotFillFinale.h"

#include "game/finales/FinishDamagiable.h"
#include "platform/core/Engine.h"

namespace game {

bool BotFillFinale::Present(const engine::Engine& engine) { return engine.FindComponent<FinishDamagiable>() != nullptr; }

bool BotFillFinale::Throw(const engine::Engine& engine, const BotThrow& thrown)
{
    const FinishDamagiable* target = engine.FindComponent<FinishDamagiable>();
    return target && target->IsAlive && thrown(BotTarget::On(target->Object()));
}

}
