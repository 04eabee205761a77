#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers every component and data-asset type of the game, subsystem by subsystem.
void RegisterGame(engine::Registry& registry);

}
