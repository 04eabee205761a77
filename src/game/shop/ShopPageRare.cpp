/*
 * Turns the common page's advert into a coin payment while its coin purchase stays inherited.
 * ShowAdvert and the answer check come from the base, which calls AdResultedSucces here once the
 * advert is earned.
 */
#include "game/shop/ShopPageRare.h"

#include "game/persistence/GamePrefs.h"
#include "game/results/MoneyGoCookyAnimation.h"
#include "game/services/AdPlacements.h"
#include "game/services/ClickInvoke.h"
#include "platform/reflect/Registry.h"

namespace game {

void ShopPageRare::ClickedAdd()
{
    // Locked skins are not counted here, as the advert pays coins and is of use even when none is
    // left.
    if (!IsBusy())
        ShowAdvert();
}

void ShopPageRare::AdResultedSucces()
{
    const engine::Ref<ShopPageRare> self(this);
    auto landed = [self] {
        if (ShopPageRare* page = self.Get())
            page->AnimFinsih();
    };
    // The flight is given the amount and reports back through AnimFinsih; without a flight the
    // coins are added directly.
    if (AnimationMoney)
        AnimationMoney->PlayAnimation(MoneyRewardAdd, landed);
    else
        GamePrefs::IncreaseCoins(MoneyRewardAdd);
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(Placement());
    RefreshPage();
}

void ShopPageRare::AnimFinsih() { RefreshPage(); }

std::string ShopPageRare::Placement() const { return kPlacementUnlockSkinRare; }

void ShopPageRare::Register(engine::Registry& registry)
{
    registry.Component<ShopPageRare>("ShopPageRare")
        .Inherits<ShopPageDataCammon>()
        .Field("MoneyRewardAdd", &ShopPageRare::MoneyRewardAdd)
        .Field("AnimationMoney", &ShopPageRare::AnimationMoney)
        .Method("AnimFinsih", &ShopPageRare::AnimFinsih);
}

}
