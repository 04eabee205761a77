#pragma once

namespace engine {

class Engine;
class Registry;

// Registers the rigid body, collider and joint components.
void RegisterPhysics(Registry& registry);
// Adds the physics world to a new engine.
void InstallPhysics(Engine& engine);

}
