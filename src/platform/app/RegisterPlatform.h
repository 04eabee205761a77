#pragma once

namespace engine {

class Registry;

// Registers every component and data-asset type of the engine layer.
void RegisterPlatform(Registry& registry);

}
