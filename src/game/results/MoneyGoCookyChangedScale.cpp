#include "game/results/MoneyGoCookyChangedScale.h"

#include <algorithm>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

constexpr float kScaledCoinPause = 0.05f;

int ScaledCoinsFor(int amount) { return amount < 255 ? std::max(amount, 0) / 5 : 50; }

}

void MoneyGoCookyChangedScale::PlayAnimation(int Value, OnFinishCalback finish)
{
    if (!IsActiveAndEnabled()) {
        AnimationMoneyIsFinish(0, finish);
        return;
    }
    StartSequence(PlayAnimations(Value, std::move(finish)));
}

engine::Sequence MoneyGoCookyChangedScale::PlayAnimations(int size, OnFinishCalback finish)
{
    const int coins = ScaledCoinsFor(size);
    if (coins == 0) {
        co_await engine::NextFrame();
        AnimationMoneyIsFinish(0, finish);
        co_return;
    }
    for (int coin = 0; coin < coins; ++coin) {
        LaunchCoin();
        if (coin + 1 < coins)
            co_await engine::WaitSeconds(kScaledCoinPause);
    }
    co_await engine::WaitSeconds(coins * kScaledCoinPause + 0.4f);
    AnimationMoneyIsFinish(0, finish);
    co_await engine::NextFrame();
}

void MoneyGoCookyChangedScale::AnimationMoneyIsFinish(int, const OnFinishCalback& finish)
{
    if (finish)
        finish();
}

void MoneyGoCookyChangedScale::TestAnimation() { PlayAnimation(TestValue, nullptr); }

void MoneyGoCookyChangedScale::LaunchCoin()
{
    engine::GameObject* coin = ParticleObject.Key.empty() ? nullptr : engine::Assets().Instantiate(ParticleObject, &GetTransform());
    if (!coin || !GoPosition) {
        if (coin)
            GetEngine().Destroy(*coin);
        engine::Haptics::LightImpact();
        return;
    }
    const glm::vec3 from = GetTransform().Position();
    const glm::vec3 to = GoPosition->Position();
    const float unit = GetTransform().LossyScale().x;
    const float fraction = std::clamp(0.1f + engine::Random::Range(0.0f, 0.2f), 0.0f, 1.0f);
    const glm::vec3 shift(engine::Random::Range(-500.0f, 300.0f) * unit, engine::Random::Range(-50.0f, 100.0f) * unit, 0.0f);
    engine::Transform& coinTransform = coin->GetTransform();
    engine::Tweens::Scale(coinTransform, FinalScale, 0.2f);
    engine::SequenceHandle flight = engine::Tweens::NewSequence();
    flight->Append(engine::Tweens::Move(coinTransform, from + (to - from) * fraction + shift, 0.1f));
    flight->Append(engine::Tweens::Move(coinTransform, to, engine::Random::Range(0.2f, 0.25f)));
    ++flying_;
    engine::Ref<engine::GameObject> landing(coin);
    const engine::Ref<MoneyGoCookyChangedScale> self(this);
    flight->OnComplete([landing, self] {
        if (engine::GameObject* landed = landing.Get())
            landed->GetEngine().Destroy(*landed);
        if (MoneyGoCookyChangedScale* owner = self.Get())
            --owner->flying_;
        engine::Haptics::LightImpact();
    });
}

void MoneyGoCookyChangedScale::Register(engine::Registry& registry)
{
    registry.Component<MoneyGoCookyChangedScale>("MoneyGoCookyChangedScale")
        .Field("GoPosition", &MoneyGoCookyChangedScale::GoPosition)
        .Field("ParticleObject", &MoneyGoCookyChangedScale::ParticleObject)
        .Field("TestValue", &MoneyGoCookyChangedScale::TestValue)
        .Field("FinalScale", &MoneyGoCookyChangedScale::FinalScale)
        .Method("TestAnimation", &MoneyGoCookyChangedScale::TestAnimation);
}

}
