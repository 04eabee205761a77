#pragma once
#include <optional>

#include <glm/vec3.hpp>

namespace engine {
class Engine;
}

namespace game {

// How the bot plays the fill-up finale: every dart into the target until it is full.
class BotFillFinale {
public:
    static bool Present(const engine::Engine& engine);
    static std::optional<glm::vec3> Target(const engine::Engine& engine);
};

}
