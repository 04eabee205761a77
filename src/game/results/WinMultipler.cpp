/*
 * Pays out a level's coins, plain or multiplied, and fires an event once the payout has finished.
 * Set fills the labels and gives the arrow its amount. ClickedNoThanks goes straight to Pay, while
 * ClickedRewarded gets there through an advert and OnRewardedAdsResult. Pay then leads through
 * AnimationAreFinsih and a delay to RestartAfter. The flags paying_ and advertShowing_ are shared
 * by the click handlers and keep a second payout from starting.
 */
#include "game/results/WinMultipler.h"

#include <string>

#include "game/flow/InGameMoneyHelper.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/MoneyGoCookyAnimation.h"
#include "game/results/MultiplerArrowAnimation.h"
#include "game/services/AdPlacements.h"
#include "game/services/ClickInvoke.h"
#include "game/services/SdkFront.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

void WinMultipler::Start() { Set(); }

void WinMultipler::Set()
{
    const int earned = InGameMoneyHelper::CurentEarnedMoney();
    if (EarnedMoneyT)
        EarnedMoneyT->SetText("+" + std::to_string(earned));
    if (EarnedKillsT)
        EarnedKillsT->SetText("X" + std::to_string(InGameMoneyHelper::CurentKilledEnemy()));
    // The arrow computes its label from this count; without it the label would be based on the
    // arrow's own default.
    if (ArrowAnimationMultiple)
        ArrowAnimationMultiple->MoneyOperationCount = earned;
    for (const engine::Ref<engine::GameObject>& offer : MultiplyOffer)
        if (offer)
            offer->SetActive(CanMultiply());
    if (NoThanksText && !CanMultiply())
        NoThanksText->SetText("Continue");
}

bool WinMultipler::CanMultiply() { return InGameMoneyHelper::CurentEarnedMoney() > 0; }

void WinMultipler::ClickedNoThanks()
{
    // While the advert plays, its reward is still to come: the plain amount must not take its place.
    if (paying_ || advertShowing_)
        return;
    Pay(MoneyMoveAnimationSimple.Get(), InGameMoneyHelper::CurentEarnedMoney());
}

void WinMultipler::ClickedRewarded()
{
    if (paying_ || advertShowing_ || !CanMultiply())
        return;
    // Stopped before the advert, because the multiplier is read only when the result arrives and
    // must match the place where the tap caught the arrow.
    if (ArrowAnimationMultiple)
        ArrowAnimationMultiple->StopMoving();
    ClickInvoke* analytics = ClickInvoke::Instance();
    // Like the lines after an advert, this names the level just won: the win has already advanced the saved one.
    if (!SdkFront::IsRewardedReady()) {
        // The second argument is 0 when no advert was ready and 1 when one was requested.
        if (analytics)
            analytics->RVClickedEvent(kPlacementWinMultiplier, 0, GamePrefs::GetCurrentLevel());
        return;
    }
    // The advert may outlast this screen, so the callback holds a reference and checks it instead
    // of using a bare this.
    const engine::Ref<WinMultipler> self(this);
    // Raised before the call: if the result came back within ShowRewarded, raising it afterwards
    // would leave both buttons blocked.
    advertShowing_ = true;
    SdkFront::ShowRewarded(kPlacementWinMultiplier, [self](bool isSuccess) {
        if (WinMultipler* screen = self.Get())
            screen->OnRewardedAdsResult(isSuccess);
    });
    if (analytics)
        analytics->RVClickedEvent(kPlacementWinMultiplier, 1, GamePrefs::GetCurrentLevel());
}

void WinMultipler::OnRewardedAdsResult(bool isSuccess)
{
    // Cleared on failure too, so the player can choose again after an advert without a reward.
    advertShowing_ = false;
    if (!isSuccess || paying_)
        return;
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(kPlacementWinMultiplier, GamePrefs::GetCurrentLevel());
    // The whole multiplier is paid: at place 0.25 the value 3.5 rounds to 4, so 120 coins become
    // 480. Without an arrow the amount stays as earned.
    const int multiplier = ArrowAnimationMultiple ? ArrowAnimationMultiple->GetMultiplerValue() : 1;
    const int amount = multiplier * InGameMoneyHelper::CurentEarnedMoney();
    // Replaces the arrow's preview, +420 in that example, with the amount really paid.
    if (ArrowAnimationMultiple && ArrowAnimationMultiple->MoneyText)
        ArrowAnimationMultiple->MoneyText->SetText("+" + std::to_string(amount));
    Pay(MoneyMoveAnimationRewarded.Get(), amount);
}

// RestartAfter is named by a string here, so renaming it means changing this string and its
// registration too.
void WinMultipler::AnimationAreFinsih() { Invoke("RestartAfter", DelayAfterAnimationFinish); }

void WinMultipler::RestartAfter() { OnFinishAnimations.Invoke(); }

void WinMultipler::Pay(MoneyGoCookyAnimation* flight, int amount)
{
    // Raised before anything else, so that no later tap or advert result can begin another payout.
    paying_ = true;
    ResultedMoney = amount;
    if (CloseAfterClick)
        CloseAfterClick->SetActive(false);
    const engine::Ref<WinMultipler> self(this);
    OnFinishCalback finished = [self] {
        if (WinMultipler* screen = self.Get())
            screen->AnimationAreFinsih();
    };
    // With no flight to play, the coins are credited here and the finish follows at once.
    // Otherwise the amount and the callback go to the flight.
    if (!flight) {
        GamePrefs::IncreaseCoins(amount);
        finished();
        return;
    }
    flight->PlayAnimation(amount, std::move(finished));
}

void WinMultipler::Register(engine::Registry& registry)
{
    registry.Component<WinMultipler>("WinMultipler")
        .Field("EarnedMoneyT", &WinMultipler::EarnedMoneyT)
        .Field("EarnedKillsT", &WinMultipler::EarnedKillsT)
        .Field("ArrowAnimationMultiple", &WinMultipler::ArrowAnimationMultiple)
        .Field("MoneyMoveAnimationRewarded", &WinMultipler::MoneyMoveAnimationRewarded)
        .Field("MoneyMoveAnimationSimple", &WinMultipler::MoneyMoveAnimationSimple)
        .Field("CloseAfterClick", &WinMultipler::CloseAfterClick)
        .Field("MultiplyOffer", &WinMultipler::MultiplyOffer)
        .Field("NoThanksText", &WinMultipler::NoThanksText)
        .Field("DelayAfterAnimationFinish", &WinMultipler::DelayAfterAnimationFinish)
        .Field("OnFinishAnimations", &WinMultipler::OnFinishAnimations)
        .Method("Set", &WinMultipler::Set)
        .Method("ClickedNoThanks", &WinMultipler::ClickedNoThanks)
        .Method("ClickedRewarded", &WinMultipler::ClickedRewarded)
        .Method("OnRewardedAdsResult", &WinMultipler::OnRewardedAdsResult)
        .Method("AnimationAreFinsih", &WinMultipler::AnimationAreFinsih)
        .Method("RestartAfter", &WinMultipler::RestartAfter);
}

}
