#pragma once

namespace engine {
class Registry;
}

namespace game {

// The colour scheme types of the settings subsystem.
void RegisterColorSchemes(engine::Registry& registry);

}
