/*
 * Looks up a page's next price by its unlocked count.
 */
#include "game/shop/PriceData.h"

#include <limits>

#include "platform/reflect/Registry.h"

namespace game {

int PriceData::PriceAt(int unlocked) const
{
    // With three prices, 2 gives the last one; 3 gives the maximum.
    if (unlocked < 0 || unlocked >= static_cast<int>(Prices.size()))
        return std::numeric_limits<int>::max();
    return Prices[static_cast<std::size_t>(unlocked)];
}

void PriceData::Register(engine::Registry& registry)
{
    registry.Asset<PriceData>("PriceData").Field("Prices", &PriceData::Prices);
}

}
