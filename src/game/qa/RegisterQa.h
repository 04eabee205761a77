#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the QA tools: the autoplay bot, the hidden QA menu and the test-group override.
void RegisterQa(engine::Registry& registry);

}
