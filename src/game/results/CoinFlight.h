#pragma once
#include <functional>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {

// Flies one interface coin picture to a screen point: a short random hop aside, then onwards to the
// point. On landing the coin is removed (if still there) and `landed` runs.
// `unit` is the interface scale that turns the hop's interface units into screen pixels.
void FlyCoin(engine::GameObject& coin, const glm::vec3& from, const glm::vec3& to, float unit, std::function<void()> landed);

}
