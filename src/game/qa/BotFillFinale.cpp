#include "game/qa/BotFillFinale.h"

#include "game/finales/FinishDamagiable.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "platform/core/Engine.h"

namespace game {

namespace {

// Far taps reach the target from the ride, and a full target wins the level: it is filled from the
// last arena, where the level means it to be.
bool AtTheLastArena()
{
    const MovingController* mover = MovingController::Instance();
    return mover && mover->IsOnArena && !mover->Objectives.empty() && mover->ActualArena.Get() == mover->Objectives.back().Get();
}

}

bool BotFillFinale::Present(const engine::Engine& engine) { return engine.FindComponent<FinishDamagiable>() != nullptr; }

bool BotFillFinale::Throw(const engine::Engine& engine, const BotThrow& thrown)
{
    const FinishDamagiable* target = engine.FindComponent<FinishDamagiable>();
    return target && target->IsAlive && AtTheLastArena() && thrown(BotTarget::On(target->Object()));
}

}
