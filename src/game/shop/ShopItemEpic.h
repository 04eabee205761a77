#pragma once
#include <string>

#include "game/shop/ShopItem.h"

namespace engine {
class Text;
}

namespace game {

class OfflineOnlineButtonClicked;

// An epic skin's button: unlocked by rewarded adverts watched on the item itself, showing the
// adverts watched and needed ("1/3"). One advert at a time: presses while one plays are ignored.
class ShopItemEpic : public ShopItem {
public:
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::GameObject> AddsBuy;
    // The one on the item's own object when not set (there may be none).
    engine::Ref<OfflineOnlineButtonClicked> Swither;

    void Awake() override;

    void SetSecondData() override;
    void Clicked() override;
    void ClickedAdd();
    void OnRewardedAdsResult(bool isSuccess);

    // "UnlockSkinEpic" followed by the id.
    std::string Placement() const;

    static void Register(engine::Registry& registry);

private:
    bool waitingForAdvert_ = false;
};

}
