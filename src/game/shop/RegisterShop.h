#pragma once

namespace engine {
class Registry;
}

namespace game {

// The shop and its coin counter.
void RegisterShop(engine::Registry& registry);

}
