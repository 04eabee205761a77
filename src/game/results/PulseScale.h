#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// A gentle endless breathing of an element's scale (the tap-to-play hint).
class PulseScale : public engine::Component {
public:
    float Amount = 0.06f;
    // Breaths per second.
    float Rate = 1.2f;

    void Awake() override;
    void Update() override;
    // A pulse switched off leaves the element at its rest size.
    void OnDisable() override;

    static void Register(engine::Registry& registry);

private:
    glm::vec3 restScale_{1.0f};
    float phase_ = 0.0f;
};

}
