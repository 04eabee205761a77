#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the publisher-service components: analytics, remote configuration and test groups,
// adverts, rate-us and privacy.
void RegisterServices(engine::Registry& registry);

}
