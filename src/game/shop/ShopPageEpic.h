#pragma once
#include "game/shop/ShopPagesData.h"

namespace game {

// The epic page: its skins are unlocked on the items themselves, one advert at a time.
class ShopPageEpic : public ShopPagesData {
public:
    static void Register(engine::Registry& registry);
};

}
