#pragma once

namespace engine {
class Registry;
}

namespace game {

// Body parts, part sets, enemy behaviour and the damage visuals.
void RegisterEnemies(engine::Registry& registry);

}
