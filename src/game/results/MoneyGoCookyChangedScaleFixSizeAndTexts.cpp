/*
 * Moves a count from one label to another, one unit per landing coin. Sets takes the starting
 * count from HeadshootCounter and zeroes the result, the base class flies the coins, and Landed
 * shifts one unit each time. Sets has to run before the first landing, since it overwrites both
 * counts.
 */
#include "game/results/MoneyGoCookyChangedScaleFixSizeAndTexts.h"

#include <algorithm>
#include <string>

#include "game/hud/HeadshootCounter.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

constexpr int kMaxCountedCoins = 50;
constexpr int kMaxBaseCount = 10000;

}

// One coin stands for one unit: 12 gives 12 coins, 80 gives 50 and a negative amount gives none.
int MoneyGoCookyChangedScaleFixSizeAndTexts::CoinsFor(int amount) const { return std::clamp(amount, 0, kMaxCountedCoins); }

// A shorter hop than a payout's, with the shift halved and a slower flight into the label.
CoinHop MoneyGoCookyChangedScaleFixSizeAndTexts::Hop() const { return {0.2f, 0.5f, 0.2f}; }

void MoneyGoCookyChangedScaleFixSizeAndTexts::Sets()
{
    BaseTextCount = HeadshootCounter::CurentHeadshoot();
    ResultTextCount = 0;
    UpdateTexts();
}

void MoneyGoCookyChangedScaleFixSizeAndTexts::UpdateTexts()
{
    BaseTextCount = std::clamp(BaseTextCount, 0, kMaxBaseCount);
    // The clamped values are stored back, so later landings count on from them. Raising a negative
    // MaxValue to 0 keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    ResultTextCount = std::clamp(ResultTextCount, 0, std::max(MaxValue, 0));
    if (BaseText)
        BaseText->SetText("+" + std::to_string(BaseTextCount));
    if (ResultText)
        ResultText->SetText(std::to_string(ResultTextCount));
}

void MoneyGoCookyChangedScaleFixSizeAndTexts::Landed()
{
    // Starting from 3 and 0, one landing shows "+2" and "1". UpdateTexts then holds the base at 0
    // and the result at MaxValue, however many coins follow.
    --BaseTextCount;
    ++ResultTextCount;
    UpdateTexts();
    if (animGoMoney)
        animGoMoney->SetTrigger("Play");
}

void MoneyGoCookyChangedScaleFixSizeAndTexts::Register(engine::Registry& registry)
{
    // Inherits links this entry to the base component, so the flight's own fields are not listed
    // again.
    registry.Component<MoneyGoCookyChangedScaleFixSizeAndTexts>("MoneyGoCookyChangedScaleFixSizeAndTexts")
        .Inherits<MoneyGoCookyChangedScale>()
        .Field("BaseText", &MoneyGoCookyChangedScaleFixSizeAndTexts::BaseText)
        .Field("ResultText", &MoneyGoCookyChangedScaleFixSizeAndTexts::ResultText)
        .Field("animGoMoney", &MoneyGoCookyChangedScaleFixSizeAndTexts::animGoMoney)
        .Field("MaxValue", &MoneyGoCookyChangedScaleFixSizeAndTexts::MaxValue)
        .Method("Sets", &MoneyGoCookyChangedScaleFixSizeAndTexts::Sets)
        .Method("UpdateTexts", &MoneyGoCookyChangedScaleFixSizeAndTexts::UpdateTexts);
}

}
