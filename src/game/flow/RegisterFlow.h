#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the game flow subsystem: game state, screens, health, level loading, tallies, scene utilities.
void RegisterFlow(engine::Registry& registry);

}
