/*
 * Turns a watched advert into a debt of darts, owed_, that is paid one at a time. LandOne is the
 * one place that lowers the debt, whether an icon's landing or PayOwed calls it, so the two can
 * overlap without adding a dart twice.
 */
#include "game/finales/MoreBallonsUI.h"

#include "game/finales/BalonObjective.h"
#include "game/hud/HeadshootAnimationUI.h"
#include "game/services/AdPlacements.h"
#include "game/services/ClickInvoke.h"
#include "game/services/SdkFront.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void MoreBallonsUI::Clicked()
{
    if (rewarded_)
        return;
    ClickInvoke* analytics = ClickInvoke::Instance();
    // With no advert ready the click is reported with 0 and ends as a failed result, which leaves
    // the offer open for another try.
    if (!SdkFront::IsRewardedReady()) {
        if (analytics)
            analytics->RVClickedEvent(kPlacementMoreDartsFinish, 0);
        OnRewardedAdsResult(false);
        return;
    }
    const engine::Ref<MoreBallonsUI> self(this);
    SdkFront::ShowRewarded(kPlacementMoreDartsFinish, [self](bool isSuccess) {
        if (MoreBallonsUI* offer = self.Get())
            offer->OnRewardedAdsResult(isSuccess);
    });
    if (analytics)
        analytics->RVClickedEvent(kPlacementMoreDartsFinish, 1);
}

void MoreBallonsUI::OnRewardedAdsResult(bool isSuccess)
{
    if (!isSuccess || rewarded_)
        return;
    rewarded_ = true;
    // The debt is set before the icons start, since a landing with nothing owed is ignored.
    owed_ = kDartsPerAdvert;
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(kPlacementMoreDartsFinish);
    HeadshootAnimationUI* icons = Animation.Get();
    if (icons && icons->Object().ActiveInHierarchy()) {
        const engine::Ref<MoreBallonsUI> self(this);
        icons->PLayMultipleOnScreen(kDartsPerAdvert, [self] {
            if (MoreBallonsUI* offer = self.Get())
                offer->LandOne();
        });
    } else {
        PayOwed();
    }
    // This only deactivates the object; the component stays, so landing icons can still reach it.
    Disable();
}

// With five owed and two landed, PayOwed adds the other three, and the last three icons then land
// without effect.
void MoreBallonsUI::LandOne()
{
    if (owed_ <= 0)
        return;
    // Lowered even when there is no finale to add to, otherwise the loop in PayOwed would not end.
    --owed_;
    // A finale going with its scene has nothing left to add darts to.
    if (BalonObjective* objective = Objective.Get(); objective && !objective->Object().IsDestroyed())
        objective->AddOneSiring();
}

void MoreBallonsUI::PayOwed()
{
    while (owed_ > 0)
        LandOne();
}

// Icons still in the air when the offer goes would never find it again.
void MoreBallonsUI::OnDestroy() { PayOwed(); }

void MoreBallonsUI::Disable() { Object().SetActive(false); }

void MoreBallonsUI::Register(engine::Registry& registry)
{
    registry.Component<MoreBallonsUI>("MoreBallonsUI")
        .Field("Objective", &MoreBallonsUI::Objective)
        .Field("Animation", &MoreBallonsUI::Animation)
        .Method("Clicked", &MoreBallonsUI::Clicked)
        .Method("OnRewardedAdsResult", &MoreBallonsUI::OnRewardedAdsResult)
        .Method("Disable", &MoreBallonsUI::Disable);
}

}
