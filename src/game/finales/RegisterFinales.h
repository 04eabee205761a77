#pragma once

namespace engine {
class Registry;
}

namespace game {

// The level finales (balloons, helicopter with coin runners, fill-up target) and their display.
void RegisterFinales(engine::Registry& registry);

}
