#pragma once
#include "game/results/MoneyGoCookyChangedScale.h"

namespace engine {
class Animator;
class Text;
}

namespace game {

// Counts the level's headshots over into a result label: one coin picture per headshot (up to 50)
// flies from the headshot count to the result, taking one from the first label and adding one to
// the second as it lands. Nothing is credited.
class MoneyGoCookyChangedScaleFixSizeAndTexts : public MoneyGoCookyChangedScale {
public:
    engine::Ref<engine::Text> BaseText;
    engine::Ref<engine::Text> ResultText;
    engine::Ref<engine::Animator> animGoMoney;
    int MaxValue = 10;

    // Starts both labels afresh: the level's headshots in the first, none in the second.
    void Sets();
    void UpdateTexts();

    int GetBaseTextCount() const { return BaseTextCount; }
    int GetResultTextCount() const { return ResultTextCount; }

    static void Register(engine::Registry& registry);

protected:
    void BeforePlay() override { Sets(); }
    int CoinsFor(int amount) const override;
    float CoinPause() const override { return 0.25f; }
    CoinHop Hop() const override;
    void Landed() override;

private:
    int BaseTextCount = 0;
    int ResultTextCount = 0;
};

}
