#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// Button feedback: the button on this object shrinks while the finger holds it and springs back
// when let go, on real time so it works on a paused screen. At rest it leaves the scale alone, so
// an entrance tween on the same object keeps its say.
class PressPunch : public engine::Component {
public:
    float PressedScale = 0.9f;
    // Scale units per second towards the target.
    float Speed = 4.0f;

    void Awake() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    glm::vec3 restScale_{1.0f};
    float factor_ = 1.0f;
};

}
