#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the route subsystem: route mover, arenas, objectives and the camera.
void RegisterRoute(engine::Registry& registry);

}
