#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// Spins an object about its own up axis, as a helicopter's rotor turns.
class RotorSpin : public engine::Component {
public:
    // Degrees per second of game time.
    float Speed = 720.0f;

    void Update() override;

    static void Register(engine::Registry& registry);
};

}
