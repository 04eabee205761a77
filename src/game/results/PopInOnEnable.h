#pragma once
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Registry;
}

namespace game {

// The entrance of a screen element: every time it is shown it grows from FromScale to its own
// scale (and fades in its canvas group, if it has one) after Delay seconds, on real time so a
// paused game still animates its screens.
class PopInOnEnable : public engine::Component {
public:
    float FromScale = 0.6f;
    float Duration = 0.35f;
    float Delay = 0.0f;
    engine::Ease Easing = engine::Ease::OutBack;

    void Awake() override;
    void OnEnable() override;

    static void Register(engine::Registry& registry);

private:
    glm::vec3 restScale_{1.0f};
};

}
