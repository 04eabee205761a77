#pragma once
#include <vector>

#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

// A shop page's price list: entry n is the coin price of the next skin when n are unlocked.
class PriceData : public engine::DataAsset {
public:
    std::vector<int> Prices;

    // Entry n, or the largest integer when the list has none (every priced skin is unlocked).
    int PriceAt(int unlocked) const;

    static void Register(engine::Registry& registry);
};

}
