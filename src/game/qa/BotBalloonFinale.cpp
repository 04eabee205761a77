#include "game/qa/BotBalloonFinale.h"

#include "game/finales/BallonBase.h"
#include "game/finales/BalonMultipler.h"
#include "game/finales/BalonObjective.h"
#include "game/finales/BalonTnt.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace game {

namespace {

int BalloonRank(const BallonBase& balloon)
{
    if (dynamic_cast<const BalonTnt*>(&balloon))
        return 0;
    return dynamic_cast<const BalonMultipler*>(&balloon) ? 1 : 2;
}

}

bool BotBalloonFinale::Present(const engine::Engine& engine) { return engine.FindComponent<BalonObjective>() != nullptr; }

std::optional<std::pair<glm::vec3, const void*>> BotBalloonFinale::PickTarget(const engine::Engine& engine, const BotIsFresh& isFresh)
{
    const BalonObjective* finale = engine.FindComponent<BalonObjective>();
    if (!finale || finale->IsFinishing())
        return std::nullopt;
    const BallonBase* best = nullptr;
    for (const engine::Ref<BallonBase>& balloon : finale->OllBalons) {
        if (!balloon || !balloon->IsAlive || !isFresh(balloon.Get()))
            continue;
        if (!best || BalloonRank(*balloon) < BalloonRank(*best))
            best = balloon.Get();
    }
    if (!best)
        return std::nullopt;
    return std::make_pair(best->GetTransform().Position(), static_cast<const void*>(best));
}

}
