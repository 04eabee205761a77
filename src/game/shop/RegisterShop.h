#pragma once

namespace engine {
class Registry;
}

namespace game {

// The skin shop: its entry button, pages, grids, random unlock, paging and coin counter.
void RegisterShop(engine::Registry& registry);

}
