#pragma once

namespace engine {
class Registry;
}

namespace game {

// The win reward, the coin flights and the lose screen.
void RegisterResults(engine::Registry& registry);

}
