#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// A jet: once switched on, whatever stands in its volume takes damage every physics step and is
// pushed along the jet's forward axis, harder the nearer it is.
class DuicaDamage : public engine::Component {
public:
    float Power = 0.0f;
    bool IsEnabled = false;

    void OnTriggerStay(engine::Collider& other) override;
    void Enable() { IsEnabled = true; }

    // Force on a body this far from the jet: Power / distance, with the distance held at a floor so a
    // body sitting on the nozzle gets a strong but finite push.
    float ForceAt(float distance) const;

    static void Register(engine::Registry& registry);
};

}
