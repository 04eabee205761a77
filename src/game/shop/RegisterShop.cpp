/*
 * Gathers the shop's registrations in one call, passing the same registry to each class in turn.
 * Each class lists its own fields and methods in its static Register, so a changed field is edited
 * there and not here.
 */
#include "game/shop/RegisterShop.h"

#include "game/shop/ButonNoMoneySwither.h"
#include "game/shop/ButtonSelection.h"
#include "game/shop/MoneyText.h"
#include "game/shop/PriceData.h"
#include "game/shop/ScroolHelper.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopGridConfig.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemEpic.h"
#include "game/shop/ShopPageDataCammon.h"
#include "game/shop/ShopPageEpic.h"
#include "game/shop/ShopPageRare.h"
#include "game/shop/ShopPagesData.h"
#include "game/shop/ShopUIRescaller.h"
#include "game/shop/SkinEtryButton.h"
#include "game/shop/UnlockRandomAnim.h"

namespace game {

// A new shop component needs its header included above and its own line here, or this call will
// leave it unregistered.
void RegisterShop(engine::Registry& registry)
{
    MoneyText::Register(registry);
    PriceData::Register(registry);
    ShopItem::Register(registry);
    ShopItemEpic::Register(registry);
    ButtonSelection::Register(registry);
    ShopGridConfig::Register(registry);
    UnlockRandomAnim::Register(registry);
    ButonNoMoneySwither::Register(registry);
    ShopPagesData::Register(registry);
    ShopPageDataCammon::Register(registry);
    ShopPageRare::Register(registry);
    ShopPageEpic::Register(registry);
    ShopController::Register(registry);
    SkinEtryButton::Register(registry);
    ScroolHelper::Register(registry);
    ShopUIRescaller::Register(registry);
}

}
