#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the QA tools: the autoplay bot.
void RegisterQa(engine::Registry& registry);

}
