#pragma once
#include <glm/vec3.hpp>

namespace engine {

// A half-line in world space: screen-point rays, physics ray casts.
struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}
