#pragma once
#include <functional>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {

// One thing the bot may throw at. The game aims a tap's dart at the first hit-layer collider its
// camera ray meets, so the bot taps on `Point` only when that ray meets `Body` (its object or a
// child) first, or any living enemy when `AnyEnemy`; `Velocity` (a walk, a drift) leads the point for the dart's flight.
struct BotTarget {
    glm::vec3 Point{0.0f};
    const engine::GameObject* Body = nullptr;
    glm::vec3 Velocity{0.0f};
    // Any living enemy met first takes the dart as well as the body aimed at would.
    bool AnyEnemy = false;

    // The middle of the body's first collider on the hit layer (its own position without one).
    static BotTarget On(const engine::GameObject& body, const glm::vec3& velocity = glm::vec3(0.0f));
};

// Tries to throw at one target: true when the tap went out.
using BotThrow = std::function<bool(const BotTarget&)>;

}
