#pragma once
#include "game/shop/ShopPageDataCammon.h"

namespace game {

class MoneyGoCookyAnimation;

// The rare page: sells a random locked skin for coins like the common page; its advert pays
// MoneyRewardAdd coins through a coin flight instead of a skin.
class ShopPageRare : public ShopPageDataCammon {
public:
    int MoneyRewardAdd = 300;
    engine::Ref<MoneyGoCookyAnimation> AnimationMoney;

    void ClickedAdd() override;
    void AdResultedSucces() override;
    void AnimFinsih();

    static void Register(engine::Registry& registry);

protected:
    std::string Placement() const override;
    std::string ActionType() const override { return "Rare"; }
};

}
