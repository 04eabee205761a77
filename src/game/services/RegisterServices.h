#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the publisher-service components: analytics, remote configuration and test groups.
void RegisterServices(engine::Registry& registry);

}
