#include "game/results/MoneyGoCookyChangedScale.h"

#include <algorithm>

#include "game/results/CoinFlight.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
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
    engine::Tweens::Scale(coin->GetTransform(), FinalScale, 0.2f);
    ++flying_;
    const engine::Ref<MoneyGoCookyChangedScale> self(this);
    FlyCoin(*coin, GetTransform(), *GoPosition, [self] {
        if (MoneyGoCookyChangedScale* owner = self.Get())
            --owner->flying_;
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
