#pragma once

namespace engine {
class Registry;
}

namespace game {

// Props and hazards: barrels, inflatables, piggy banks, pushes and contact damage, shields,
// enemy rockets, hostages.
void RegisterHazards(engine::Registry& registry);

}
