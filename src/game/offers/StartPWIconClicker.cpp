/*
 * Grants a power-up from an icon in return for a watched advert. OnClickedAds asks for the advert
 * and OnRewardedAdsResult takes the outcome; on success it reports the view and calls GetPowerUp,
 * which applies the record and hides the icon. advertShowing_ blocks presses while an advert runs,
 * and taken_ blocks them after the reward.
 */
#include "game/offers/StartPWIconClicker.h"

#include "game/services/ClickInvoke.h"
#include "game/services/OfflineOnlineButtonClicked.h"
#include "game/services/RewardedAdvert.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Image.h"

namespace game {

void StartPWIconClicker::SetData(CloseEvents closeEvents)
{
    // Replaces the stored callback even when the new one is empty, unlike the pop-up's SetData,
    // which keeps the old one.
    CloseEvent = std::move(closeEvents);
    if (img && SkinData)
        img->Sprite = SkinData->sprite;
}

void StartPWIconClicker::OnClickedAds()
{
    // A second press while the advert plays, or after the reward, must not pay again.
    if (advertShowing_ || taken_)
        return;
    advertShowing_ = AskRewardedAdvert(Location, *this, &StartPWIconClicker::OnRewardedAdsResult);
}

void StartPWIconClicker::OnRewardedAdsResult(bool isSuccess)
{
    // Cleared on failure too, so the icon accepts another press.
    advertShowing_ = false;
    if (!isSuccess || taken_)
        return;
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(Location);
    GetPowerUp();
}

void StartPWIconClicker::GetPowerUp()
{
    // Set here and not in the advert path, so a direct call also stops later presses and results.
    taken_ = true;
    ShootController* controller = ShootController::Instance();
    SyringeSkinSetter* setter = SyringeSkinSetter::Instance();
    if (controller && setter && SkinData)
        setter->Set(*controller, *SkinData);
    if (ButtonsData)
        ButtonsData->FullUnset();
    Object().SetActive(false);
}

void StartPWIconClicker::Register(engine::Registry& registry)
{
    registry.Component<StartPWIconClicker>("StartPWIconClicker")
        .Field("Location", &StartPWIconClicker::Location)
        .Field("SkinData", &StartPWIconClicker::SkinData)
        .Field("img", &StartPWIconClicker::img)
        .Field("ButtonsData", &StartPWIconClicker::ButtonsData)
        .Method("SetData", &StartPWIconClicker::SetDataByName)
        .Method("OnClickedAds", &StartPWIconClicker::OnClickedAds)
        .Method("GetPowerUp", &StartPWIconClicker::GetPowerUp)
        .Method("OnRewardedAdsResult", &StartPWIconClicker::OnRewardedAdsResult);
}

}
