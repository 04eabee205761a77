#include "game/shop/RegisterShop.h"

#include "game/shop/MoneyText.h"

namespace game {

void RegisterShop(engine::Registry& registry)
{
    MoneyText::Register(registry);
}

}
