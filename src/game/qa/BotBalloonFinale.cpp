/*
 * Estimates how each balloon drifts and turns that into led throws. Watch has to run each frame,
 * as velocity comes from the change between successive positions. PickTarget ranks the live
 * balloons that the aim memory calls fresh and offers them one by one to the throw callback until
 * one is accepted.
 */
#include "game/qa/BotBalloonFinale.h"

#include <algorithm>
#include <vector>

#include "game/finales/BallonBase.h"
#include "game/finales/BalonMultipler.h"
#include "game/finales/BalonObjective.h"
#include "game/finales/BalonTnt.h"
#include "game/qa/BotAimMemory.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

namespace {

// A balloon thrown at is left alone this long (game seconds) while the dart flies and pops it.
constexpr float kBalloonRetargetSeconds = 2.5f;

int BalloonRank(const BallonBase& balloon)
{
    if (dynamic_cast<const BalonTnt*>(&balloon))
        return 0;
    return dynamic_cast<const BalonMultipler*>(&balloon) ? 1 : 2;
}

}

bool BotBalloonFinale::Present(const engine::Engine& engine) { return engine.FindComponent<BalonObjective>() != nullptr; }

void BotBalloonFinale::Watch(const engine::Engine& engine)
{
    BalonObjective* finale = engine.FindComponent<BalonObjective>();
    // Sightings are keyed by balloon address, so they are dropped when the finale object changes.
    if (finale != finale_.Get()) {
        finale_ = finale;
        seen_.clear();
    }
    if (!finale)
        return;
    const float now = engine::Time::GameTime();
    const float elapsed = now - seenAt_;
    seenAt_ = now;
    for (const engine::Ref<BallonBase>& balloon : finale->OllBalons) {
        if (!balloon || !balloon->IsAlive)
            continue;
        const glm::vec3 position = balloon->GetTransform().Position();
        // A first sighting starts with no drift. A balloon seen at x 2.0 and then at 2.1 after
        // 0.05 seconds gets a velocity of 2 per second.
        const auto [entry, fresh] = seen_.try_emplace(balloon.Get(), Seen{position, glm::vec3(0.0f)});
        // A frozen game (an advert over the finale) shows no drift: the last one seen holds.
        if (!fresh && elapsed > 0.0f)
            entry->second.Velocity = (position - entry->second.Position) / elapsed;
        // Stored last, because the velocity above needs the former position.
        entry->second.Position = position;
    }
}

bool BotBalloonFinale::PickTarget(const engine::Engine& engine, float now, BotAimMemory& aimed, const BotThrow& thrown)
{
    const BalonObjective* finale = engine.FindComponent<BalonObjective>();
    // The field is played with the finale's darts, from its arena on.
    if (!finale || finale->IsFinishing() || finale->CurentSirings <= 0)
        return false;
    std::vector<BallonBase*> balloons;
    for (const engine::Ref<BallonBase>& balloon : finale->OllBalons)
        if (balloon && balloon->IsAlive && aimed.Fresh(balloon.Get(), now))
            balloons.push_back(balloon.Get());
    // The stable sort keeps the finale's own order among balloons of equal rank.
    std::stable_sort(balloons.begin(), balloons.end(),
                     [](const BallonBase* a, const BallonBase* b) { return BalloonRank(*a) < BalloonRank(*b); });
    for (BallonBase* balloon : balloons) {
        const auto seen = seen_.find(balloon);
        const glm::vec3 drift = seen == seen_.end() ? glm::vec3(0.0f) : seen->second.Velocity;
        // A refused balloon is not recorded in the aim memory, so it can be tried again on the
        // next call.
        if (!thrown(BotTarget::On(balloon->Object(), drift)))
            continue;
        aimed.Aimed(balloon, now, kBalloonRetargetSeconds);
        return true;
    }
    return false;
}

}
