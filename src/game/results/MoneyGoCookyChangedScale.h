#pragma once
#include "game/results/MoneyGoCookyAnimation.h"

namespace game {

// The coin flight of the results leaderboard: the same burst of coins to the counter, each coin
// growing to FinalScale as it flies, and nothing credited (the win screen has paid already).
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

private:
    void LaunchCoin();

    int flying_ = 0;
};

}
