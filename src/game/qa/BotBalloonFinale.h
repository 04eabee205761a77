#pragma once
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

namespace engine {
class Engine;
}

namespace game {

// Whether a target may be aimed at again (no dart of the bot is still on its way to it).
using BotIsFresh = std::function<bool(const void* target)>;

// How the bot plays the balloon finale: dynamite first (its blast pops neighbours for free), then
// multipliers, then plain balloons, each while no dart is already on its way to it.
class BotBalloonFinale {
public:
    static bool Present(const engine::Engine& engine);
    // The world point to throw at next and the balloon it belongs to; none once the finale is ending.
    static std::optional<std::pair<glm::vec3, const void*>> PickTarget(const engine::Engine& engine, const BotIsFresh& isFresh);
};

}
