#pragma once

namespace engine {
class Registry;
}

namespace game {

// The power-up darts: dynamite, rocket strike, swallow and UFO.
void RegisterPowerups(engine::Registry& registry);

}
