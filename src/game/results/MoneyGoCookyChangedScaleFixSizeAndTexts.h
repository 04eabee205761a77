#pragma once
#include "game/results/MoneyGoCookyAnimation.h"

namespace engine {
class Animator;
class Text;
}

namespace game {

// Counts the level's headshots over into a result label: one coin picture per headshot (up to 50)
// flies from the headshot count to the result, taking one from the first label and adding one to
// the second as it lands. Nothing is credited.
class MoneyGoCookyChangedScaleFixSizeAndTexts : public engine::Component {
public:
    engine::Ref<engine::Transform> GoPosition;
    engine::TemplateKey ParticleObject;
    int TestValue = 100;
    float FinalScale = 1.0f;
    engine::Ref<engine::Text> BaseText;
    engine::Ref<engine::Text> ResultText;
    engine::Ref<engine::Animator> animGoMoney;
    int MaxValue = 10;

    void PlayAnimation(int Value, OnFinishCalback finish);
    engine::Sequence PlayAnimations(int size, OnFinishCalback finish);
    void AnimationMoneyIsFinish(int restSize, const OnFinishCalback& finish);
    void TestAnimation();
    // Starts both labels afresh: the level's headshots in the first, none in the second.
    void Sets();
    void UpdateTexts();

    int GetBaseTextCount() const { return BaseTextCount; }
    int GetResultTextCount() const { return ResultTextCount; }

    static void Register(engine::Registry& registry);

private:
    void LaunchCoin();
    void Landed();

    int BaseTextCount = 0;
    int ResultTextCount = 0;
    int flying_ = 0;
};

}
