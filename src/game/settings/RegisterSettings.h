#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the settings components: sound and vibration toggles and the settings screen's close button.
void RegisterSettings(engine::Registry& registry);

}
