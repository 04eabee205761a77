#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// Hurts whatever takes damage and bumps into it.
class DamageCollision : public engine::Component {
public:
    float Damage = 10.0f;
    bool CanDamage = true;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void Enable() { CanDamage = true; }

    static void Register(engine::Registry& registry);
};

}
