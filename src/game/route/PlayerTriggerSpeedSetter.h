#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class MovingController;

// A speed zone on the route: the rider's speed changes once, when the rider first enters it.
class PlayerTriggerSpeedSetter : public engine::Component {
public:
    // Route units per second.
    float NewSpeed = 10.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void Set(MovingController& controller);

    bool IsUsed() const { return Used_; }

    static void Register(engine::Registry& registry);

private:
    bool Used_ = false;
};

}
