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
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(kPlacementMoreDartsFinish);
    if (BalonObjective* objective = Objective.Get())
        for (int dart = 0; dart < kDartsPerAdvert; ++dart)
            objective->AddOneSiring();
    if (HeadshootAnimationUI* icons = Animation.Get())
        icons->PLayMultipleOnScreen(kDartsPerAdvert, [] {});
    Disable();
}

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
