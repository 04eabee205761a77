#pragma once

namespace engine {

class Engine;
class Registry;

// Registers every component and data-asset type of the engine layer.
void RegisterPlatform(Registry& registry);

// Adds the engine layer's services (physics world, tweens, animation, ...) to a new engine.
void InstallPlatform(Engine& engine);

}
