/*
 * Applies a jet's damage and push to whatever a physics step reports inside its trigger volume.
 * OnTriggerStay does both jobs while IsEnabled is set, and takes the size of the push from
 * ForceAt. Damage needs an IDamagiable on the touched object, the push needs an attached
 * rigidbody, and neither depends on the other.
 */
#include "game/hazards/DuicaDamage.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/shooting/IDamagiable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

constexpr float kJetDamagePerStep = 100.0f;
// Nearer than this a body is pushed as if it stood this far: Power / 0 has no value.
constexpr float kJetNearestDistance = 0.1f;

}

// With Power 50, a body 2 away gets 25, and one at 0.05 is held to 0.1 and gets 500.
float DuicaDamage::ForceAt(float distance) const { return Power / std::max(distance, kJetNearestDistance); }

void DuicaDamage::OnTriggerStay(engine::Collider& other)
{
    if (!IsEnabled)
        return;
    if (IDamagiable* taker = other.Object().GetComponent<IDamagiable>())
        taker->DamageSimple(kJetDamagePerStep);
    engine::Rigidbody* body = other.AttachedRigidbody();
    if (!body)
        return;
    const float distance = glm::distance(body->GetTransform().Position(), GetTransform().Position());
    body->AddForce(GetTransform().Forward() * ForceAt(distance), engine::ForceMode::Force);
}

void DuicaDamage::Register(engine::Registry& registry)
{
    registry.Component<DuicaDamage>("DuicaDamage")
        .Field("Power", &DuicaDamage::Power)
        .Field("IsEnabled", &DuicaDamage::IsEnabled)
        .Method("Enable", &DuicaDamage::Enable);
}

}
