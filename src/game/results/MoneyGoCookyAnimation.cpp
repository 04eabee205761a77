/*
 * Splits an amount into equal coin shares, launches the coins one after another and lands the
 * leftover through AnimationMoneyIsFinish, which then calls the callback. Open lists a payout in
 * open_ and Close removes it, so OwedCoins and OnDisable deal only with flights under way.
 * LaunchCoin hands each share to a flight that credits it on arrival.
 */
#include "game/results/MoneyGoCookyAnimation.h"

#include <algorithm>

#include "game/persistence/GamePrefs.h"
#include "game/results/CoinFlight.h"
#include "game/results/CoinPayout.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

constexpr int kMaxCoins = 50;
constexpr int kCoinValue = 5;
constexpr int kManyCoinsFrom = 255;
constexpr float kCoinPause = 0.05f;

// Below 255 there is one coin per 5, so 4 gives none, 23 gives 4 and 254 gives 50. From 255 on the
// number stays at 50 and the share of each coin grows instead.
int CoinsFor(int amount) { return amount < kManyCoinsFrom ? amount / kCoinValue : kMaxCoins; }

}

void MoneyGoCookyAnimation::OnDisable()
{
    // The sequences stop with the element; what they had not landed is still the player's.
    std::vector<std::shared_ptr<CoinPayout>> interrupted;
    // The list is emptied before anything is settled, so OwedCoins stops counting these payouts at
    // once.
    interrupted.swap(open_);
    for (const std::shared_ptr<CoinPayout>& payout : interrupted)
        payout->Settle();
}

void MoneyGoCookyAnimation::PlayAnimation(int Value, OnFinishCalback finish)
{
    if (!IsActiveAndEnabled()) {
        // Nothing can fly from a hidden element: pay at once instead of never.
        CoinPayout payout(Value);
        // This payout is never listed in open_, and the callback runs before PlayAnimation
        // returns.
        AnimationMoneyIsFinish(payout.TakeRest(), finish);
        return;
    }
    StartSequence(PlayAnimations(Value, std::move(finish)));
}

engine::Sequence MoneyGoCookyAnimation::PlayAnimations(int size, OnFinishCalback finish)
{
    const std::shared_ptr<CoinPayout> payout = Open(size);
    const int amount = payout->Amount();
    const int coins = CoinsFor(amount);
    if (coins == 0) {
        co_await engine::NextFrame();
        // Closed before the callback runs, so a callback that hides this element does not make
        // OnDisable settle the same payout again.
        Close(payout);
        AnimationMoneyIsFinish(payout->TakeRest(), finish);
        co_return;
    }
    // 1003 coins fly as 50 shares of 20 and leave 3 for the end; 23 fly as 4 shares of 5 and also
    // leave 3.
    const int share = amount / coins;
    for (int coin = 0; coin < coins; ++coin) {
        LaunchCoin(payout, share);
        if (coin + 1 < coins)
            co_await engine::WaitSeconds(kCoinPause);
    }
    // The wait counts from the last launch and grows with the burst: 0.45 seconds for one coin,
    // 2.9 for 50.
    co_await engine::WaitSeconds(coins * kCoinPause + 0.4f);
    // Every coin has landed by now unless time ran unevenly; the rest includes any that have not.
    Close(payout);
    AnimationMoneyIsFinish(payout->TakeRest(), finish);
    co_await engine::NextFrame();
}

// The rest was saved with the payout; here it lands on the counter.
void MoneyGoCookyAnimation::AnimationMoneyIsFinish(int restSize, const OnFinishCalback& finish)
{
    GamePrefs::LandCoins(restSize);
    if (finish)
        finish();
}

void MoneyGoCookyAnimation::TestAnimation() { PlayAnimation(TestValue, nullptr); }

int MoneyGoCookyAnimation::OwedCoins() const
{
    int owed = 0;
    for (const std::shared_ptr<CoinPayout>& payout : open_)
        owed += payout->Owed();
    return owed;
}

// Returns a shared copy, so the sequence keeps its payout alive after Close or OnDisable has
// dropped it from the list.
std::shared_ptr<CoinPayout> MoneyGoCookyAnimation::Open(int amount)
{
    open_.push_back(std::make_shared<CoinPayout>(amount));
    return open_.back();
}

void MoneyGoCookyAnimation::Close(const std::shared_ptr<CoinPayout>& payout) { std::erase(open_, payout); }

void MoneyGoCookyAnimation::LaunchCoin(const std::shared_ptr<CoinPayout>& payout, int share)
{
    engine::GameObject* coin = ParticleObject.Key.empty() ? nullptr : engine::Assets().Instantiate(ParticleObject, &GetTransform());
    if (!coin || !GoPosition) {
        // No picture to fly: the coin lands at once.
        if (coin)
            GetEngine().Destroy(*coin);
        payout->Credit(share);
        engine::Haptics::LightImpact();
        return;
    }
    // The callback owns a reference to the payout and does not touch this component, so it stays
    // valid if the component goes first.
    FlyCoin(*coin, GetTransform(), *GoPosition, [payout, share] { payout->Credit(share); });
}

void MoneyGoCookyAnimation::Register(engine::Registry& registry)
{
    registry.Component<MoneyGoCookyAnimation>("MoneyGoCookyAnimation")
        .Field("GoPosition", &MoneyGoCookyAnimation::GoPosition)
        .Field("ParticleObject", &MoneyGoCookyAnimation::ParticleObject)
        .Field("TestValue", &MoneyGoCookyAnimation::TestValue)
        .Method("TestAnimation", &MoneyGoCookyAnimation::TestAnimation);
}

}
