#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace game {

// A short decaying jolt of the camera's local position (a burst lands): on game time, so a pause
// freezes it and slow motion stretches it, and the camera always ends where it rested.
class CameraShake : public engine::Component {
public:
    static CameraShake* Instance();

    float Amplitude = 0.06f;
    float Duration = 0.2f;
    float Frequency = 35.0f;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Starts the jolt again at full strength; shakes never add up.
    void Shake();
    bool IsShaking() const { return left_ > 0.0f; }

    static void Register(engine::Registry& registry);

private:
    void Rest();

    glm::vec3 rest_{0.0f};
    float left_ = 0.0f;
};

}
