#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// Hurts what it touches, bursting body parts and popping inflatables on the way, except the objects
// it is told to spare.
class DamageCollisionIgnoring : public engine::Component {
public:
    float Damage = 10.0f;
    bool CanDamage = true;
    std::vector<engine::Ref<engine::GameObject>> IgnoringDamage;
    bool KillCharacterPart = true;
    bool KillUmflabile = true;
    bool UseTrigeringDamage = false;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Enable() { CanDamage = true; }

    static void Register(engine::Registry& registry);

private:
    void Touch(engine::GameObject& other);
};

}
