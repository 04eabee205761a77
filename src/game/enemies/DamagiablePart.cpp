/*
 * Joins a hit zone to its body part and its ragdoll bone. Hits travel outwards through Damage and
 * DamageSimple to the CharacterPartController in chars; when that part bursts, it calls back into
 * DisableFisicPart and then SeverBone. Either link may be empty, and the step that needs it is
 * then skipped.
 */
#include "game/enemies/DamagiablePart.h"

#include "game/enemies/CharacterPartController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/reflect/Registry.h"

namespace game {

// With udarSize_ 10 and ForceCoeficent 1, a referenceForce of (0, 0, -3) becomes an impulse of (0,
// 0, 30).
void DamagiablePart::Damage(Bulet& bulet, const glm::vec3& referenceForce, const glm::vec3& point)
{
    if (chars)
        chars->WasDamaged(bulet, *this);
    // The contact's relative velocity points back along the dart's flight, hence the minus.
    // The push is applied at the world contact point so the bone turns about the right lever.
    if (engine::Rigidbody* body = referencesRigs.Get())
        body->AddForceAtPosition(referenceForce * -udarSize_ * ForceCoeficent, point, engine::ForceMode::Impulse);
}

void DamagiablePart::DamageSimple(float amount)
{
    if (chars)
        chars->Damage(amount);
}

void DamagiablePart::DisableFisicPart()
{
    Object().SetActive(false);
    // The bone is reached through its own reference, so its collider is disabled separately from
    // the zone's object.
    if (referencesRigs)
        if (auto* collider = referencesRigs->GetComponent<engine::Collider>())
            collider->SetEnabled(false);
}

bool DamagiablePart::SeverBone()
{
    engine::Rigidbody* body = referencesRigs.Get();
    engine::Ragdoll* ragdoll = body ? body->GetComponentInParent<engine::Ragdoll>() : nullptr;
    // A missing body, a missing ragdoll and a body that is no muscle all end as a negative index,
    // and nothing is severed.
    const int muscle = ragdoll ? ragdoll->FindMuscle(*body) : -1;
    if (muscle < 0)
        return false;
    ragdoll->Hit(muscle, 1.0f, glm::vec3(0.0f, 0.0f, 1.0f), GetTransform().Position());
    ragdoll->Sever(muscle);
    return true;
}

void DamagiablePart::Register(engine::Registry& registry)
{
    registry.Component<DamagiablePart>("DamagiablePart")
        .Field("chars", &DamagiablePart::chars)
        .Field("referencesRigs", &DamagiablePart::referencesRigs)
        .Field("ForceCoeficent", &DamagiablePart::ForceCoeficent)
        .Field("joint", &DamagiablePart::joint)
        .Field("UdarSize", &DamagiablePart::udarSize_)
        .Method("DamageSimple", &DamagiablePart::DamageSimple)
        .Method("DisableFisicPart", &DamagiablePart::DisableFisicPart);
}

}
