#pragma once
#include "game/results/CoinFlight.h"
#include "game/results/MoneyGoCookyAnimation.h"

namespace game {

// The coin flight of the results leaderboard: the same burst of coins to the counter, each coin
// growing to FinalScale as it flies, and nothing credited (the win screen has paid already).
// Flights that count something else as the coins land derive from it and change the hooks.
class MoneyGoCookyChangedScale : public engine::Component {
public:
    engine::Ref<engine::Transform> GoPosition;
    engine::TemplateKey ParticleObject;
    int TestValue = 100;
    float FinalScale = 1.0f;

    void PlayAnimation(int Value, OnFinishCalback finish);
    engine::Sequence PlayAnimations(int size, OnFinishCalback finish);
    void AnimationMoneyIsFinish(int restSize, const OnFinishCalback& finish);
    void TestAnimation();
    // Coins in the air now.
    int Flying() const { return flying_; }

    static void Register(engine::Registry& registry);

protected:
    // Runs first in every PlayAnimation, also for a hidden element.
    virtual void BeforePlay() {}
    virtual int CoinsFor(int amount) const;
    // Pause between two coins' launches, in seconds of game time.
    virtual float CoinPause() const { return 0.05f; }
    virtual CoinHop Hop() const { return {}; }
    // A coin is in (or had no picture to fly).
    virtual void Landed() {}

private:
    void LaunchCoin();

    int flying_ = 0;
};

}
