/*
 * Runs a pop-up that holds the game's time from its first SetData until it closes or is destroyed.
 * A successful advert arrives in OnRewardedAdsResult, which calls GetPowerUp to apply SkinData and
 * then Close. Once closed_ is set, later presses and results do nothing, while frozen_ pairs one
 * Hold with one Release. After Close the object may linger, invisible, until Update sees no finger
 * down.
 */
#include "game/offers/InMidGamePowerUpPupUpUI.h"

#include "game/offers/TimeFreeze.h"
#include "game/persistence/GamePrefs.h"
#include "game/services/ClickInvoke.h"
#include "game/services/SdkFront.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace game {

// Covers a pop-up that no caller has set up. If SetData has already run, this second call neither
// holds time again nor drops the stored callback.
void InMidGamePowerUpPupUpUI::Start() { SetData(); }

void InMidGamePowerUpPupUpUI::SetData(CloseEvents closeEvents)
{
    if (closed_)
        return;
    if (!frozen_) {
        frozen_ = true;
        TimeFreeze::Hold();
    }
    if (img && SkinData)
        img->Sprite = SkinData->sprite;
    if (closeEvents)
        CloseEvent = std::move(closeEvents);
}

void InMidGamePowerUpPupUpUI::OnClickedAds()
{
    if (closed_)
        return;
    ClickInvoke* analytics = ClickInvoke::Instance();
    // With no advert ready the press is only reported, with 0 in place of 1, and the pop-up stays
    // open.
    if (!SdkFront::IsRewardedReady()) {
        if (analytics)
            analytics->RVClickedEvent(Location, 0);
        return;
    }
    const engine::Ref<InMidGamePowerUpPupUpUI> self(this);
    SdkFront::ShowRewarded(Location, [self](bool isSuccess) {
        // A pop-up removed meanwhile (the scene reloaded) has nothing left to grant.
        if (InMidGamePowerUpPupUpUI* popUp = self.Get())
            popUp->OnRewardedAdsResult(isSuccess);
    });
    if (analytics)
        analytics->RVClickedEvent(Location, 1);
}

void InMidGamePowerUpPupUpUI::OnRewardedAdsResult(bool isSuccess)
{
    // A failed advert leaves the pop-up open and time held, so the player can try again or
    // decline.
    if (!isSuccess || closed_)
        return;
    GetPowerUp();
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(Location);
}

void InMidGamePowerUpPupUpUI::GetPowerUp()
{
    if (closed_)
        return;
    ShootController* controller = ShootController::Instance();
    SyringeSkinSetter* setter = SyringeSkinSetter::Instance();
    // If the controller, the setter or the record is missing, nothing is applied, but the pop-up
    // still closes and time is released.
    if (controller && setter && SkinData)
        setter->Set(*controller, *SkinData);
    Close();
}

void InMidGamePowerUpPupUpUI::Close()
{
    if (closed_)
        return;
    // Set before the callback runs, so a CloseEvent that calls Close or GetPowerUp again returns
    // at once. Time is still held while the callback runs.
    closed_ = true;
    if (CloseEvent)
        CloseEvent();
    if (frozen_) {
        frozen_ = false;
        TimeFreeze::Release();
    }
    // Invisible and deaf, it still covers the screen until the finger is up, so the press that
    // closed it (or closed the advert) is not read as a throw once time runs again.
    if (engine::CanvasGroup* group = Object().GetComponent<engine::CanvasGroup>()) {
        group->Alpha = 0.0f;
        group->Interactable = false;
    }
    // With no finger down the object goes at once; otherwise Update destroys it on a later frame,
    // after the lift.
    if (!FingerDown())
        GetEngine().Destroy(Object());
}

void InMidGamePowerUpPupUpUI::Update()
{
    if (closed_ && !FingerDown())
        GetEngine().Destroy(Object());
}

void InMidGamePowerUpPupUpUI::OnDestroy()
{
    // Removed with its scene while open: the freeze must not outlive it.
    if (frozen_) {
        // After an ordinary Close the flag is already false, so destroying the object does not
        // release a second time.
        frozen_ = false;
        TimeFreeze::Release();
    }
}

bool InMidGamePowerUpPupUpUI::FingerDown() const
{
    const engine::Input& input = GetEngine().GetInput();
    return input.ButtonHeld() || !input.Touches().empty();
}

void InMidGamePowerUpPupUpUI::Register(engine::Registry& registry)
{
    registry.Component<InMidGamePowerUpPupUpUI>("InMidGamePowerUpPupUpUI")
        .Field("Location", &InMidGamePowerUpPupUpUI::Location)
        .Field("SkinData", &InMidGamePowerUpPupUpUI::SkinData)
        .Field("img", &InMidGamePowerUpPupUpUI::img)
        .Method("SetData", &InMidGamePowerUpPupUpUI::SetDataByName)
        .Method("OnClickedAds", &InMidGamePowerUpPupUpUI::OnClickedAds)
        .Method("OnRewardedAdsResult", &InMidGamePowerUpPupUpUI::OnRewardedAdsResult)
        .Method("GetPowerUp", &InMidGamePowerUpPupUpUI::GetPowerUp)
        .Method("OnClickedNo", &InMidGamePowerUpPupUpUI::OnClickedNo)
        .Method("Close", &InMidGamePowerUpPupUpUI::Close);
}

}
