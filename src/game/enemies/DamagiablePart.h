#pragma once
#include "platform/core/Component.h"
#include "game/shooting/IDamagiable.h"
#include "platform/core/Ref.h"

namespace engine {
class Joint;
class Rigidbody;
}

namespace game {

class CharacterPartController;

// A hit zone of a body part: passes dart hits and outside damage to its part and pushes its bone.
class DamagiablePart : public engine::Component, public IDamagiable {
public:
    engine::Ref<CharacterPartController> chars;
    // The ragdoll bone body of this zone.
    engine::Ref<engine::Rigidbody> referencesRigs;
    float ForceCoeficent = 1.0f;
    engine::Ref<engine::Joint> joint;

    // Injects the owning part and pushes the bone the way the dart travelled.
    void Damage(Bulet& bulet, const glm::vec3& referenceForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override;
    // Switches the zone off so nothing hits it again.
    void DisableFisicPart();
    // Hits the zone's ragdoll muscle loose and severs it with its children; false without one.
    bool SeverBone();

    static void Register(engine::Registry& registry);

private:
    float udarSize_ = 10.0f;
};

}
