/*
 * Launches a burst of coins and reports each arrival through the Landed hook, leaving the number,
 * pace and hop of the coins to other virtual hooks. Coins in the air are counted in flying_, which
 * LaunchCoin raises and the landing callback lowers. The finish callback waits for that count to
 * reach zero, so overlapping bursts on one component wait for each other's coins too.
 */
#include "game/results/MoneyGoCookyChangedScale.h"

#include <algorithm>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/Tweens.h"

namespace game {

void MoneyGoCookyChangedScale::PlayAnimation(int Value, OnFinishCalback finish)
{
    BeforePlay();
    if (!IsActiveAndEnabled()) {
        // A hidden element launches nothing, so Landed is not called, but the finish callback
        // still runs at once.
        AnimationMoneyIsFinish(0, finish);
        return;
    }
    StartSequence(PlayAnimations(Value, std::move(finish)));
}

engine::Sequence MoneyGoCookyChangedScale::PlayAnimations(int size, OnFinishCalback finish)
{
    const int coins = CoinsFor(size);
    if (coins == 0) {
        co_await engine::NextFrame();
        AnimationMoneyIsFinish(0, finish);
        co_return;
    }
    for (int coin = 0; coin < coins; ++coin) {
        LaunchCoin();
        if (coin + 1 < coins)
            co_await engine::WaitSeconds(CoinPause());
    }
    co_await engine::WaitSeconds(coins * 0.05f + 0.4f);
    // A slower flight's last coins are still in the air then: whatever they count is final only once they are in.
    co_await engine::WaitUntil([this] { return flying_ == 0; });
    AnimationMoneyIsFinish(0, finish);
    co_await engine::NextFrame();
}

// The rest is ignored because this flight pays nothing; only the optional callback is left to run.
void MoneyGoCookyChangedScale::AnimationMoneyIsFinish(int, const OnFinishCalback& finish)
{
    if (finish)
        finish();
}

void MoneyGoCookyChangedScale::TestAnimation() { PlayAnimation(TestValue, nullptr); }

// 23 gives 4 coins, 254 and 1000 both give 50, and a negative amount gives none.
int MoneyGoCookyChangedScale::CoinsFor(int amount) const { return amount < 255 ? std::max(amount, 0) / 5 : 50; }

void MoneyGoCookyChangedScale::LaunchCoin()
{
    engine::GameObject* coin = ParticleObject.Key.empty() ? nullptr : engine::Assets().Instantiate(ParticleObject, &GetTransform());
    if (!coin || !GoPosition) {
        if (coin)
            GetEngine().Destroy(*coin);
        // This coin never entered flying_, so it is reported as landed without lowering the count.
        Landed();
        engine::Haptics::LightImpact();
        return;
    }
    engine::Tweens::Scale(coin->GetTransform(), FinalScale, 0.2f);
    // Raised before the flight starts, so the landing callback always has its own coin to take
    // off.
    ++flying_;
    const engine::Ref<MoneyGoCookyChangedScale> self(this);
    FlyCoin(*coin, GetTransform(), *GoPosition, [self] {
        if (MoneyGoCookyChangedScale* owner = self.Get()) {
            // Lowered before the hook runs, so Landed sees a count without the coin that has just
            // arrived.
            --owner->flying_;
            owner->Landed();
        }
    }, Hop());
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
