/*
 * Inflates a boat when a dart hits it, then hangs it on the rider who touches it. Damage starts
 * SetToInflare, whose sequence runs InSinflata to reshape the colliders and report the objective
 * as finished. Only after that does OnTriggerEnter attach the boat, and exitPLayer detaches it
 * again. The private flags mark these stages and are never cleared.
 */
#include "game/route/Boat.h"

#include <cmath>

#include "game/route/MovingController.h"
#include "game/shooting/Bulet.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {

// The inflated hull's solid box, in each collider's local units.
constexpr glm::vec3 kInflatedBoxCenter{0.0f, 0.3f, 0.025f};
constexpr glm::vec3 kInflatedBoxSize{2.06f, 0.45f, 0.85f};

}

// The dart stays in the boat, so it travels with it instead of hanging where the boat was.
void Boat::Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point)
{
    // Until the boat is made damageable, a hit changes neither the boat nor the dart.
    if (!IsActiveToDamage)
        return;
    bulet.GetTransform().SetParent(&GetTransform(), true);
    bulet.DisableBulletFisics();
    // Further darts still stick to the hull but do not start the inflation again.
    if (!WasDamaged_)
        SetToInflare();
}

void Boat::SetToInflare()
{
    WasDamaged_ = true;
    StartSequence(GoInflare());
    if (anim)
        anim->SetBool("umflate", true);
}

engine::Sequence Boat::GoInflare()
{
    // The hull's own mesh collider gives way to the solid boxes that InSinflata resizes.
    if (engine::MeshCollider* own = GetComponent<engine::MeshCollider>())
        own->SetEnabled(false);
    InSinflata();
    co_await engine::NextFrame();
}

void Boat::InSinflata()
{
    // Set before the objective and the event are raised, so their handlers already see IsInflated
    // as true.
    WasInflata_ = true;
    for (engine::BoxCollider* box : Object().GetComponentsInChildren<engine::BoxCollider>(true)) {
        // Trigger boxes keep their own shape; only solid ones take the inflated hull's.
        if (box->IsTrigger)
            continue;
        box->Center = kInflatedBoxCenter;
        box->Size = kInflatedBoxSize;
    }
    ObjectiveFinish();
    OnInflareFinished.Invoke();
}

void Boat::OnTriggerEnter(engine::Collider& other)
{
    // A deflated boat cannot be boarded, and one that was carried is not picked up again, since
    // Used_ stays set after exitPLayer.
    if (Used_ || !WasInflata_)
        return;
    if (MovingController* rider = other.Object().GetComponent<MovingController>())
        SetInside(*rider);
}

void Boat::SetInside(MovingController& controller)
{
    Used_ = true;
    GetTransform().SetParent(&controller.GetTransform(), true);
}

void Boat::exitPLayer() { GetTransform().SetParent(nullptr, true); }

void Boat::SetSkinedMeshInfo(float amount)
{
    if (!skined)
        return;
    // The two weights add up to 100 within the range: an amount of 0.25 gives 75 deflated and 25
    // inflated.
    skined->SetBlendShapeWeight(0, std::abs(amount - 1.0f) * 100.0f);
    skined->SetBlendShapeWeight(1, amount * 100.0f);
}

void Boat::Register(engine::Registry& registry)
{
    registry.Component<Boat>("Boat")
        .Inherits<IObjective>()
        .Field("skined", &Boat::skined)
        .Field("OnInflareFinished", &Boat::OnInflareFinished)
        .Field("anim", &Boat::anim)
        .Field("IsActiveToDamage", &Boat::IsActiveToDamage)
        .Method("SetDamagiable", &Boat::SetDamagiable)
        .Method("SetToInflare", &Boat::SetToInflare)
        .Method("exitPLayer", &Boat::exitPLayer)
        .Method("SetSkinedMeshInfo", &Boat::SetSkinedMeshInfo);
}

}
