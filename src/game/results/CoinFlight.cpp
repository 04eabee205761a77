#include "game/results/CoinFlight.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

void FlyCoin(engine::GameObject& coin, const glm::vec3& from, const glm::vec3& to, float unit, std::function<void()> landed)
{
    const float fraction = std::clamp(0.1f + engine::Random::Range(0.0f, 0.2f), 0.0f, 1.0f);
    const glm::vec3 shift(engine::Random::Range(-500.0f, 300.0f) * unit, engine::Random::Range(-50.0f, 100.0f) * unit, 0.0f);
    const glm::vec3 hop = from + (to - from) * fraction + shift;

    engine::Transform& coinTransform = coin.GetTransform();
    coinTransform.SetPosition(from);
    engine::SequenceHandle flight = engine::Tweens::NewSequence();
    flight->Append(engine::Tweens::Move(coinTransform, hop, 0.1f));
    flight->Append(engine::Tweens::Move(coinTransform, to, engine::Random::Range(0.2f, 0.25f)));
    engine::Ref<engine::GameObject> landing(&coin);
    flight->OnComplete([landing, landed = std::move(landed)] {
        if (engine::GameObject* arrived = landing.Get())
            arrived->GetEngine().Destroy(*arrived);
        if (landed)
            landed();
    });
}

}
