#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class CharacterPartController;

// A hit zone of a body part: passes dart hits and outside damage to its part and pushes its bone.
class DamagiablePart : public engine::Component {
public:
    engine::Ref<CharacterPartController> chars;
    float ForceCoeficent = 1.0f;

    void DamageSimple(float amount);
    // Switches the zone off so nothing hits it again.
    void DisableFisicPart();
    // Hits the zone's ragdoll muscle loose and severs it with its children; false without one.
    bool SeverBone();

    static void Register(engine::Registry& registry);

private:
    float udarSize_ = 10.0f;
};

}
