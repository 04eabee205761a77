#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// One blast of a rocket strike: a tenth of a second after it appears it pushes, bursts body parts
// and pops inflatables (rocket blasts damage nothing else).
class RocketExplousionObject : public engine::Component {
public:
    float AddingForce = 100.0f;
    float Radius = 3.0f;
    bool Exploded = false;
    // Carried for the strike's settings; rocket blasts do not apply it.
    float DamageDeal = 200.0f;

    void OnEnable() override { Invoke("Babum", 0.1f); }
    void Babum();

    static void Register(engine::Registry& registry);
};

}
