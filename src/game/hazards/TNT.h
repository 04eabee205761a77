#pragma once
#include "game/hazards/SwellingProp.h"

namespace engine {
class Registry;
}

namespace game {

// A dynamite barrel: injected like a body part, it swells while its shown health drains and, once
// that health is gone, explodes with the one blast (push, bursts, pops, optional damage).
class TNT : public SwellingProp {
public:
    float DamageDeal = 200.0f;
    float Radius = 3.0f;
    bool DealDamageToIdamagiable = false;

    void Update() override;
    void Babum() override;

    static void Register(engine::Registry& registry);

private:
    float addingForce_ = 100.0f;
};

}
