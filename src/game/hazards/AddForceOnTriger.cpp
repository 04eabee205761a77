/*
 * Applies one fixed impulse, and optionally damage, to what touches or fills a sphere. The contact
 * route is armed by IsEnabled and spends itself on one report. The area routes ignore that flag:
 * SimpleAdd pushes, Add pushes and may hurt the same colliders later, and Kill hurts without
 * pushing. AreaPush does the query for both pushing routes.
 */
#include "game/hazards/AddForceOnTriger.h"

#include <vector>

#include "game/shooting/IDamagiable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

constexpr float kTrapContactDamage = 100.0f;
constexpr float kTrapKillDamage = 1000.0f;

}

void AddForceOnTriger::OnTriggerStay(engine::Collider& other)
{
    if (!IsEnabled)
        return;
    if (IDamagiable* taker = other.Object().GetComponent<IDamagiable>())
        taker->DamageSimple(kTrapContactDamage);
    if (engine::Rigidbody* body = other.AttachedRigidbody())
        body->AddForce(force, engine::ForceMode::Impulse);
    // Stay is reported again while the overlap lasts, so disarming keeps this to one push. The
    // trap is spent even when the other object has neither a damage taker nor a body.
    IsEnabled = false;
}

// The sphere is the own collider's, its radius as set (the object's scale does not apply).
std::vector<engine::Collider*> AddForceOnTriger::AreaPush()
{
    const engine::SphereCollider* sphere = GetComponent<engine::SphereCollider>();
    if (!sphere)
        return {};
    // The collider's centre is relative to its object, while the overlap query works in world
    // space.
    const glm::vec3 centre = GetTransform().TransformPoint(sphere->Center);
    std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(centre, sphere->Radius);
    // The impulse is given per collider, not per body: a body found through three of its colliders
    // gets three times the force.
    for (engine::Collider* collider : found)
        if (engine::Rigidbody* body = collider->AttachedRigidbody())
            body->AddForce(force, engine::ForceMode::Impulse);
    // Returned so that PushThenKill can later hurt exactly what was pushed.
    return found;
}

void AddForceOnTriger::SimpleAdd() { AreaPush(); }

void AddForceOnTriger::Add()
{
    if (KillDamagiable)
        StartSequence(PushThenKill());
    else
        SimpleAdd();
}

engine::Sequence AddForceOnTriger::PushThenKill()
{
    // Weak references replace the raw pointers before the wait, because a collider may be
    // destroyed during that second.
    std::vector<engine::Ref<engine::Collider>> found;
    for (engine::Collider* collider : AreaPush())
        found.emplace_back(collider);
    co_await engine::WaitSeconds(1.0f);
    // Colliders removed during the wait are skipped; the rest are hurt wherever the push took them.
    for (const engine::Ref<engine::Collider>& collider : found) {
        // The flag is read again after the wait, so switching KillDamagiable off in the meantime
        // spares the targets.
        if (!collider || !KillDamagiable)
            continue;
        if (IDamagiable* taker = collider->Object().GetComponent<IDamagiable>())
            taker->DamageSimple(kTrapKillDamage);
    }
}

// Queries the sphere afresh and hurts at once, so it reaches what is inside now, not what an
// earlier push found. Without KillDamagiable it does nothing.
void AddForceOnTriger::Kill()
{
    const engine::SphereCollider* sphere = GetComponent<engine::SphereCollider>();
    if (!sphere || !KillDamagiable)
        return;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(GetTransform().TransformPoint(sphere->Center), sphere->Radius))
        if (IDamagiable* taker = collider->Object().GetComponent<IDamagiable>())
            taker->DamageSimple(kTrapKillDamage);
}

void AddForceOnTriger::Register(engine::Registry& registry)
{
    registry.Component<AddForceOnTriger>("AddForceOnTriger")
        .Field("IsEnabled", &AddForceOnTriger::IsEnabled)
        .Field("force", &AddForceOnTriger::force)
        .Field("KillDamagiable", &AddForceOnTriger::KillDamagiable)
        .Method("Enable", &AddForceOnTriger::Enable)
        .Method("Add", &AddForceOnTriger::Add)
        .Method("SimpleAdd", &AddForceOnTriger::SimpleAdd)
        .Method("Kill", &AddForceOnTriger::Kill);
}

}
