/*
 * Builds a two-part tween that throws a coin a little way out and then into its target, with
 * cleanup and the caller's callback at the end. Both end points are read once at the start, so a
 * target that moves later is not followed.
 */
#include "game/results/CoinFlight.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/tween/Tweens.h"

namespace game {

engine::SequenceHandle FlyCoin(engine::GameObject& coin, const engine::Transform& from, const engine::Transform& to,
                               std::function<void()> landed, const CoinHop& hop)
{
    const glm::vec3 start = from.Position();
    const glm::vec3 end = to.Position();
    // Shifts are in interface units; the element's scale turns them into screen pixels.
    const float unit = from.LossyScale().x * hop.ShiftScale;
    // The default 0.1 becomes 0.1 to 0.3 of the way; the clamp stops a large Fraction from aiming
    // past the target.
    const float fraction = std::clamp(hop.Fraction + engine::Random::Range(0.0f, 0.2f), 0.0f, 1.0f);
    const glm::vec3 shift(engine::Random::Range(-500.0f, 300.0f) * unit, engine::Random::Range(-50.0f, 100.0f) * unit, 0.0f);
    engine::Transform& coinTransform = coin.GetTransform();
    engine::SequenceHandle flight = engine::Tweens::NewSequence();
    flight->Append(engine::Tweens::Move(coinTransform, start + (end - start) * fraction + shift, 0.1f));
    flight->Append(engine::Tweens::Move(coinTransform, end, engine::Random::Range(0.2f, 0.25f) + hop.ExtraSeconds));
    // The coin may be destroyed by others during the flight, so it is looked up again on landing;
    // landed runs either way.
    engine::Ref<engine::GameObject> landing(&coin);
    flight->OnComplete([landing, landed = std::move(landed)] {
        if (engine::GameObject* arrived = landing.Get())
            arrived->GetEngine().Destroy(*arrived);
        if (landed)
            landed();
        engine::Haptics::LightImpact();
    });
    return flight;
}

}
