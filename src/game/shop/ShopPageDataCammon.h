#pragma once
#include <string>
#include <vector>

#include "game/shop/ShopPagesData.h"

namespace game {

class ButonNoMoneySwither;
class PriceData;
class UnlockRandomAnim;

// The common page (and base of the rare one): sells a random locked skin for coins at a price
// that rises with every unlock, and unlocks one for a rewarded advert. Coins are taken only when
// a skin is certain to come: never while an unlock runs or when nothing is left to unlock.
class ShopPageDataCammon : public ShopPagesData {
public:
    std::vector<int> PriceItem;
    engine::Ref<PriceData> price;
    engine::Ref<ButonNoMoneySwither> ButonMoney;
    engine::Ref<UnlockRandomAnim> AnimRandom;

    void Awake() override;

    void RefreshPage() override;
    virtual void ClickedMoney();
    virtual void GoUnlocked();
    virtual void ClickedAdd();
    virtual void OnRewardedAdsResult(bool isSuccess);
    virtual void AdResultedSucces();

    int GetCurentPrice();
    // Starts the random unlock over the page's locked items; false when none can start.
    bool UnlockAnimation();
    void AnimMoneyFinish();
    // A purchase or an unlock is under way: further presses are ignored until it ends.
    bool IsBusy() const;

    static void Register(engine::Registry& registry);

protected:
    // The placement and shop-action name of this page.
    virtual std::string Placement() const;
    virtual std::string ActionType() const { return "Common"; }
    // Shows a rewarded advert for this page's placement, logging the press; false when none was ready.
    bool ShowAdvert();

    int CalculatedPrice = 0;
    bool waitingForAdvert_ = false;
};

}
