/*
 * Handles a skin button paid for with rewarded adverts. A press either selects an owned skin or
 * asks for an advert; the answer comes back through OnRewardedAdsResult, which counts one unit for
 * the skin, refreshes the button and, once the skin is owned, selects it. waitingForAdvert_ ties
 * the answer to the request.
 */
#include "game/shop/ShopItemEpic.h"

#include "game/persistence/GamePrefs.h"
#include "game/services/AdPlacements.h"
#include "game/services/ClickInvoke.h"
#include "game/services/OfflineOnlineButtonClicked.h"
#include "game/services/SdkFront.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

void ShopItemEpic::Awake()
{
    if (!Swither)
        Swither = GetComponent<OfflineOnlineButtonClicked>();
}

void ShopItemEpic::SetSecondData()
{
    if (IsLocked) {
        if (AddsBuy)
            AddsBuy->SetActive(true);
        if (PriceText)
            PriceText->SetText(std::to_string(GamePrefs::GetCurentWatchedSkin(Id)) + "/" + std::to_string(SkinPrice));
        if (Swither)
            Swither->Set(SdkFront::IsRewardedReady());
        return;
    }
    if (Swither)
        Swither->FullUnset();
    if (AddsBuy)
        AddsBuy->SetActive(false);
}

void ShopItemEpic::Clicked()
{
    if (IsOwned())
        SelectForPlay();
    else
        ClickedAdd();
    // Raised whatever the press led to, for a locked item as well; an unlock raises it again from
    // OnRewardedAdsResult.
    WasClicked.Raise(Id);
}

void ShopItemEpic::ClickedAdd()
{
    if (waitingForAdvert_ || !IsSeted || !IsLocked)
        return;
    const std::string placement = Placement();
    ClickInvoke* analytics = ClickInvoke::Instance();
    if (!SdkFront::IsRewardedReady()) {
        if (analytics)
            analytics->RVClickedEvent(placement, 0);
        OnRewardedAdsResult(false);
        return;
    }
    // Set before ShowRewarded, since an answer given during that call would otherwise count as
    // unasked for and be ignored.
    waitingForAdvert_ = true;
    // The item may be destroyed before the answer arrives; the reference then yields null and the
    // answer is dropped.
    const engine::Ref<ShopItemEpic> self(this);
    SdkFront::ShowRewarded(placement, [self](bool isSuccess) {
        if (ShopItemEpic* item = self.Get())
            item->OnRewardedAdsResult(isSuccess);
    });
    if (analytics)
        analytics->RVClickedEvent(placement, 1);
}

void ShopItemEpic::OnRewardedAdsResult(bool isSuccess)
{
    const bool answered = waitingForAdvert_;
    waitingForAdvert_ = false;
    // Only the advert this item asked for grants a unit, and only once.
    if (!isSuccess || !answered)
        return;
    GamePrefs::AddCurentWatchedSkin(Id);
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(Placement());
    // Ownership is read after the refresh so that it takes in the new unit: with a SkinPrice of 3,
    // two adverts only move the counter and the third selects the skin.
    Refresh();
    if (!IsOwned())
        return;
    SelectForPlay();
    // The grid moves the selection frame here as it does after a press.
    WasClicked.Raise(Id);
}

std::string ShopItemEpic::Placement() const { return kPlacementUnlockSkinEpic + std::to_string(Id); }

void ShopItemEpic::Register(engine::Registry& registry)
{
    registry.Component<ShopItemEpic>("ShopItemEpic")
        .Inherits<ShopItem>()
        .Field("PriceText", &ShopItemEpic::PriceText)
        .Field("AddsBuy", &ShopItemEpic::AddsBuy)
        .Field("Swither", &ShopItemEpic::Swither)
        .Method("ClickedAdd", &ShopItemEpic::ClickedAdd)
        .Method("OnRewardedAdsResult", &ShopItemEpic::OnRewardedAdsResult);
}

}
