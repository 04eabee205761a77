/*
 * Registers a page type that takes its behaviour from ShopPagesData.
 */
#include "game/shop/ShopPageEpic.h"

#include "platform/reflect/Registry.h"

namespace game {

void ShopPageEpic::Register(engine::Registry& registry)
{
    registry.Component<ShopPageEpic>("ShopPageEpic").Inherits<ShopPagesData>();
}

}
