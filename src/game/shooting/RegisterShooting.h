#pragma once

namespace engine {
class Registry;
}

namespace game {

// Skins, shooting modes and the dart.
void RegisterShooting(engine::Registry& registry);

}
