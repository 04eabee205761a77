#include "game/shooting/Bulet.h"

#include <glm/geometric.hpp>

#include "game/enemies/Enemy.h"
#include "game/route/Boat.h"
#include "game/flow/SlowMouSetter.h"
#include "game/shooting/IBulTrig.h"
#include "game/shooting/IDamagiable.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Registry.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {

// Darts pass through whatever sits on this layer.
constexpr int kPassThroughLayer = 12;
// Colliders on this layer stay on a stuck dart.
constexpr int kKeptColliderLayer = 11;
// Stuck or lost, every dart goes this long after its launch.
constexpr float kLifetimeSeconds = 15.0f;
// A dart flies straight until it touches something, so one that missed would fly on for its whole
// life, hundreds of metres, and strike whatever lies on that line far ahead (a fork sign choosing
// the road). This far past the point it was thrown at it has missed; the margin covers a target
// that moved on while the dart was on its way.
constexpr float kMissMetres = 5.0f;

void EndSlowMotion()
{
    if (SlowMouSetter* slowMotion = SlowMouSetter::Instance())
        slowMotion->UnsetSlowMou();
}

}

void Bulet::Flay()
{
    GetTransform().SetParent(nullptr, true);
    if (rig) {
        rig->IsKinematic = false;
        // The hand's swing is not the dart's: it leaves still and flies only by its impulse.
        rig->SetVelocity(glm::vec3(0.0f));
        rig->SetAngularVelocity(glm::vec3(0.0f));
        rig->AddForce(FlayForce * FlayDirection, engine::ForceMode::Impulse);
    }
    CanDamage = true;
    launchPoint_ = GetTransform().Position();
    GetEngine().Destroy(Object(), kLifetimeSeconds);
    if (SlowMouSetter* slowMotion = SlowMouSetter::Instance())
        slowMotion->SetSlowMou();
    OnFlay.Invoke();
}

void Bulet::FixedUpdate()
{
    if (CanDamage && FlownPastItsAim())
        GoAsMissed();
    hasStepProbe_ = CanDamage && Raycasttransform;
    if (!hasStepProbe_)
        return;
    stepProbeFrom_ = Raycasttransform->Position();
    stepProbeAlong_ = Raycasttransform->Forward();
}

bool Bulet::FlownPastItsAim() const
{
    return !FliesOnWhenMissed && FlayDistance > 0.0f && glm::distance(GetTransform().Position(), launchPoint_) > FlayDistance + kMissMetres;
}

// Out of the world at once, body and colliders, so the rest of the frame's steps meet nothing of
// it; the removal itself waits for the end of the frame.
void Bulet::GoAsMissed()
{
    CanDamage = false;
    Object().SetActive(false);
    GetEngine().Destroy(Object());
}

// The probe from the tip as it stands; when that finds nothing, the same probe from where the tip
// was as this step began, lengthened by the way the tip came since, so a grazing touch still
// injects what the dart flew into.
bool Bulet::FindByProbe(engine::RaycastHit& hit) const
{
    const engine::LayerMask mask = engine::Physics::GetMask({"NoCollision"});
    const engine::Transform& tip = *Raycasttransform;
    if (engine::Physics::Raycast(tip.Position(), tip.Forward(), RaycastDistance_, mask, hit))
        return true;
    if (!hasStepProbe_)
        return false;
    const float travelled = glm::distance(stepProbeFrom_, tip.Position());
    return engine::Physics::Raycast(stepProbeFrom_, stepProbeAlong_, RaycastDistance_ + travelled, mask, hit);
}

void Bulet::OnCollisionEnter(const engine::Collision& collision)
{
    if (collision.OtherObject && collision.OtherObject->Layer() == kPassThroughLayer) {
        // Darts normally never touch this layer (the collision matrix); one that does stops meeting it.
        if (engine::Collider* own = GetComponent<engine::Collider>(); own && collision.Other)
            engine::Physics::IgnoreCollision(*collision.Other, *own);
        return;
    }
    if (!CanDamage)
        return;
    if (rig)
        rig->UseGravity = true;
    if (!Raycasttransform)
        return;

    const glm::vec3 impact = collision.RelativeVelocity;
    const glm::vec3 point = collision.Contacts.empty() ? GetTransform().Position() : collision.FirstContact().Point;
    engine::RaycastHit hit;
    const bool found = FindByProbe(hit);
    // A boat takes the dart wherever it touches: its hull needs no tip on an injectable collider.
    if (Boat* boat = collision.OtherObject ? collision.OtherObject->GetComponentInParent<Boat>() : nullptr) {
        if (anim)
            anim->SetTrigger(OnEnterTriger);
        boat->Damage(*this, impact, point);
        CanDamage = false;
        engine::Haptics::LightImpact();
    }
    if (!found || !hit.Object)
        return;
    // Removals wait for the end of the frame, so the hit object outlives every hook below.
    if (Enemy* enemy = hit.Object->GetComponentInParent<Enemy>()) {
        EndSlowMotion();
        IsInsideEnemy(*enemy);
    }
    IDamagiable* damagiable = hit.Object->GetComponent<IDamagiable>();
    if (!damagiable)
        return;
    EndSlowMotion();
    if (anim)
        anim->SetTrigger(OnEnterTriger);
    damagiable->Damage(*this, impact, point);
    CanDamage = false;
    engine::Haptics::LightImpact();
    OnInject.Invoke();
}

void Bulet::IsInsideEnemy(Enemy& enemy) { OnEnemyHited.Raise(enemy); }

// Once: a second target touching a stuck dart must not raise the notice again.
void Bulet::DisableBulletFisics()
{
    if (physicsDisabled_)
        return;
    physicsDisabled_ = true;
    if (engine::Rigidbody* body = rig.Get()) {
        // Out of the world at once: the removal itself waits for the end of the frame.
        body->SetEnabled(false);
        GetEngine().Destroy(*body);
    }
    for (engine::Collider* collider : Object().GetComponentsInChildren<engine::Collider>(true)) {
        if (collider->Object().Layer() == kKeptColliderLayer)
            continue;
        collider->SetEnabled(false);
        GetEngine().Destroy(*collider);
    }
    OnPhisicDisabled.Invoke();
}

void Bulet::OnTriggerEnter(engine::Collider& other)
{
    if (IBulTrig* trigger = other.Object().GetComponent<IBulTrig>())
        trigger->Hited(*this);
}

void Bulet::StartParticleFlow(Calback call, float time)
{
    if (!CurgeParticle)
        return;
    CurgeParticle->Object().SetActive(true);
    CurgeParticle->Play();
    callPart = std::move(call);
    Invoke("StopParticle", time);
}

void Bulet::StopParticle()
{
    if (!CurgeParticle)
        return;
    CurgeParticle->Stop();
    if (callPart)
        callPart();
}

void Bulet::Register(engine::Registry& registry)
{
    registry.Component<Bulet>("Bulet")
        .Field("rig", &Bulet::rig)
        .Field("FlayDirection", &Bulet::FlayDirection)
        .Field("FlayDistance", &Bulet::FlayDistance)
        .Field("FlayForce", &Bulet::FlayForce)
        .Field("CanDamage", &Bulet::CanDamage)
        .Field("Damage", &Bulet::Damage)
        .Field("anim", &Bulet::anim)
        .Field("OnEnterTriger", &Bulet::OnEnterTriger)
        .Field("Raycasttransform", &Bulet::Raycasttransform)
        .Field("RaycastDistance", &Bulet::RaycastDistance_)
        .Field("CurgeParticle", &Bulet::CurgeParticle)
        .Field("OnInject", &Bulet::OnInject)
        .Field("OnFlay", &Bulet::OnFlay)
        .Field("OnPhisicDisabled", &Bulet::OnPhisicDisabled)
        .Method("Flay", &Bulet::Flay)
        .Method("StopParticle", &Bulet::StopParticle)
        .Method("DisableBulletFisics", &Bulet::DisableBulletFisics);
}

}
