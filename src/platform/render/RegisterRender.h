#pragma once

namespace engine {

class Registry;

// Registers the drawing components and records (meshes, materials, cameras, particles, sky).
void RegisterRender(Registry& registry);

}
