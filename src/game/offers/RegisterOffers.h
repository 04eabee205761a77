#pragma once

namespace engine {
class Registry;
}

namespace game {

// The power-up offers: the roulette, the level-start offers, the pop-up and its caller.
void RegisterOffers(engine::Registry& registry);

}
