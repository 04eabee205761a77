/*
 * Turns the two choices on the lose screen into a revive or a scene load. ClickedAdd ends in
 * OnRewardedAdsResult, through the advert's callback or directly when no advert is ready, while
 * SetToRestart puts an interstitial before the load. Both paths check restarting_, which locks the
 * screen once a restart has begun.
 */
#include "game/results/LoseUI.h"

#include "game/flow/LevelManager.h"
#include "game/flow/Player.h"
#include "game/services/AdPlacements.h"
#include "game/services/ClickInvoke.h"
#include "game/services/SdkFront.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void LoseUI::Start()
{
    if (ButtonRestart)
        ButtonRestart->SetActive(false);
    if (RewardedButton)
        RewardedButton->SetActive(true);
}

void LoseUI::ClickedAdd()
{
    if (restarting_)
        return;
    // Read once before the advert is shown, so the click event below reports the state that
    // decided this tap.
    const bool ready = SdkFront::IsRewardedReady();
    if (ready) {
        // The advert can outlast the screen, so the callback holds a Ref and checks it rather than
        // using this.
        const engine::Ref<LoseUI> self(this);
        SdkFront::ShowRewarded(kPlacementRevive, [self](bool isSuccess) {
            if (LoseUI* screen = self.Get())
                screen->OnRewardedAdsResult(isSuccess);
        });
    } else {
        OnRewardedAdsResult(false);
    }
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVClickedEvent(kPlacementRevive, ready ? 1 : 0);
}

void LoseUI::OnRewardedAdsResult(bool isSuccess)
{
    Player* player = Player::Instance();
    // Drops a result that comes after a restart has begun or while the player is alive, so the
    // watched event goes out only together with a revive.
    if (!isSuccess || restarting_ || !player || player->IsAlive)
        return;
    player->Revive();
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(kPlacementRevive);
}

void LoseUI::SetToRestart()
{
    if (restarting_)
        return;
    // Set before the interstitial is requested and not cleared here, so a second tap cannot start
    // another load.
    restarting_ = true;
    if (LevelManager* loader = LevelManager::Instance())
        loader->EnableSplashEarlier();
    if (ButtonRestart)
        ButtonRestart->SetActive(true);
    if (RewardedButton)
        RewardedButton->SetActive(false);
    const engine::Ref<LoseUI> self(this);
    SdkFront::ShowInterstitial(kPlacementFinishLose, [self] {
        // A scene already replaced by another load has nothing left to restart.
        if (!self)
            return;
        SyringeSkinSetter::LevelIsComplited();
        self->GetEngine().LoadScene(0);
    });
}

void LoseUI::Register(engine::Registry& registry)
{
    registry.Component<LoseUI>("LoseUI")
        .Field("ButtonRestart", &LoseUI::ButtonRestart)
        .Field("RewardedButton", &LoseUI::RewardedButton)
        .Method("ClickedAdd", &LoseUI::ClickedAdd)
        .Method("OnRewardedAdsResult", &LoseUI::OnRewardedAdsResult)
        .Method("ClickedNoThanks", &LoseUI::ClickedNoThanks)
        .Method("SetToRestart", &LoseUI::SetToRestart);
}

}
