#pragma once

namespace engine {
class Registry;
}

namespace game {

// The in-level HUD: headshot counter, feedback texts.
void RegisterHud(engine::Registry& registry);

}
