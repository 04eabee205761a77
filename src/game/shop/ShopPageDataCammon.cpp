/*
 * Sells random unlocks for coins or a rewarded advert. RefreshPage works out the price from the
 * grid and hands it to the money button; both kinds of payment end in UnlockAnimation, whose
 * callback, AnimMoneyFinish, refreshes the grid and the price for the next purchase. IsBusy joins
 * the pending advert and the running animation into one lock that both click handlers test first.
 * Subclasses change the reward, the placement and the action name through the virtual methods.
 */
#include "game/shop/ShopPageDataCammon.h"

#include <limits>

#include "game/persistence/GamePrefs.h"
#include "game/services/AdPlacements.h"
#include "game/services/ClickInvoke.h"
#include "game/services/SdkFront.h"
#include "game/shop/ButonNoMoneySwither.h"
#include "game/shop/PriceData.h"
#include "game/shop/ShopGridConfig.h"
#include "game/shop/ShopItem.h"
#include "game/shop/UnlockRandomAnim.h"
#include "platform/reflect/Registry.h"

namespace game {

void ShopPageDataCammon::Awake()
{
    // Without a price asset the list keeps whatever the PriceItem field was given.
    if (price)
        PriceItem = price->Prices;
}

void ShopPageDataCammon::RefreshPage()
{
    // ClickedMoney charges this stored value rather than working it out again, so it has to be
    // refreshed after each unlock.
    CalculatedPrice = GetCurentPrice();
    if (!ButonMoney)
        return;
    ButonMoney->MoneyCost = CalculatedPrice;
    ButonMoney->RefreshData();
}

int ShopPageDataCammon::GetCurentPrice()
{
    if (!GridData)
        return std::numeric_limits<int>::max();
    // The number of skins already unlocked is the index into the prices: 9 skins with 7 still
    // locked give 2, the third price. An index outside the list gives the largest int, a price out
    // of reach.
    const int unlocked = GridData->GetAviableItemsCount() - GridData->GetLockedSirings();
    if (unlocked < 0 || unlocked >= static_cast<int>(PriceItem.size()))
        return std::numeric_limits<int>::max();
    return PriceItem[static_cast<std::size_t>(unlocked)];
}

bool ShopPageDataCammon::IsBusy() const { return waitingForAdvert_ || (AnimRandom && AnimRandom->IsRunning()); }

void ShopPageDataCammon::ClickedMoney()
{
    // These tests come before DecreaseCoins, so a press turned down here costs nothing.
    if (IsBusy() || !GridData || !AnimRandom || GridData->GetLockedSirings() == 0 || !GamePrefs::CheckEnoughCoins(CalculatedPrice))
        return;
    if (GamePrefs::DecreaseCoins(CalculatedPrice) < 0)
        return;
    UnlockAnimation();
    GoUnlocked();
    if (ButonMoney)
        ButonMoney->RefreshData();
}

bool ShopPageDataCammon::UnlockAnimation()
{
    if (!GridData || !AnimRandom)
        return false;
    // The candidates are gathered anew for each run, as the previous unlock has changed which
    // items are locked.
    AnimRandom->Items.clear();
    for (ShopItem* item : GridData->GetAviableToUnlock())
        AnimRandom->Items.emplace_back(item);
    const engine::Ref<ShopPageDataCammon> self(this);
    return AnimRandom->UnlockOne([self](int) {
        if (ShopPageDataCammon* page = self.Get())
            page->AnimMoneyFinish();
    });
}

void ShopPageDataCammon::GoUnlocked()
{
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->ShopActionEvent(ActionType());
}

void ShopPageDataCammon::AnimMoneyFinish()
{
    // The grid goes first because the price is derived from its count of locked skins.
    if (GridData)
        GridData->RefreshOll();
    RefreshPage();
}

void ShopPageDataCammon::ClickedAdd()
{
    if (IsBusy() || !GridData || GridData->GetLockedSirings() == 0)
        return;
    ShowAdvert();
}

bool ShopPageDataCammon::ShowAdvert()
{
    const std::string placement = Placement();
    ClickInvoke* analytics = ClickInvoke::Instance();
    if (!SdkFront::IsRewardedReady()) {
        OnRewardedAdsResult(false);
        if (analytics)
            analytics->RVClickedEvent(placement, 0);
        return false;
    }
    // Set before the advert is shown: OnRewardedAdsResult grants nothing unless it finds the flag
    // set, even if the answer comes during the call.
    waitingForAdvert_ = true;
    const engine::Ref<ShopPageDataCammon> self(this);
    SdkFront::ShowRewarded(placement, [self](bool isSuccess) {
        if (ShopPageDataCammon* page = self.Get())
            page->OnRewardedAdsResult(isSuccess);
    });
    if (analytics)
        analytics->RVClickedEvent(placement, 1);
    return true;
}

void ShopPageDataCammon::OnRewardedAdsResult(bool isSuccess)
{
    const bool answered = waitingForAdvert_;
    waitingForAdvert_ = false;
    // Only the advert this page asked for grants, and only once.
    if (isSuccess && answered)
        AdResultedSucces();
}

void ShopPageDataCammon::AdResultedSucces()
{
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(Placement());
    // Presses wait while the advert plays, so a locked skin is still there for it.
    UnlockAnimation();
}

std::string ShopPageDataCammon::Placement() const { return kPlacementUnlockSkinCommon; }

void ShopPageDataCammon::Register(engine::Registry& registry)
{
    registry.Component<ShopPageDataCammon>("ShopPageDataCammon")
        .Inherits<ShopPagesData>()
        .Field("PriceItem", &ShopPageDataCammon::PriceItem)
        .Field("price", &ShopPageDataCammon::price)
        .Field("ButonMoney", &ShopPageDataCammon::ButonMoney)
        .Field("AnimRandom", &ShopPageDataCammon::AnimRandom)
        .Method("ClickedMoney", &ShopPageDataCammon::ClickedMoney)
        .Method("ClickedAdd", &ShopPageDataCammon::ClickedAdd)
        .Method("OnRewardedAdsResult", &ShopPageDataCammon::OnRewardedAdsResult)
        .Method("AnimMoneyFinish", &ShopPageDataCammon::AnimMoneyFinish);
}

}
