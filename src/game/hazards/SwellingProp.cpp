#include "game/hazards/SwellingProp.h"

#include "game/shooting/Bulet.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void SwellingProp::Start()
{
    setedHealth_ = MaxHealth;
    CurentHealth = MaxHealth;
}

void SwellingProp::Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point)
{
    bulet.GetTransform().SetParent(&GetTransform(), true);
    bulet.DisableBulletFisics();
    CurentHealth -= bulet.Damage;
}

// The shown health may pass the true one by one frame's drain; it is not clamped.
void SwellingProp::SetSkinedAndHp()
{
    if (setedHealth_ > CurentHealth) {
        setedHealth_ -= HealthChangeSpeed * engine::Time::DeltaTime();
        // A prop authored without health reads as fully swollen rather than dividing by zero.
        const float lost = MaxHealth > 0.0f ? 1.0f - setedHealth_ / MaxHealth : 1.0f;
        if (engine::MeshRenderer* swelling = mesh.Get())
            swelling->SetBlendShapeWeight(0, lost * 100.0f);
    }
    if (setedHealth_ <= 0.0f)
        Babum();
}

void SwellingProp::Register(engine::Registry& registry)
{
    registry.Component<SwellingProp>("SwellingProp")
        .Field("MaxHealth", &SwellingProp::MaxHealth)
        .Field("CurentHealth", &SwellingProp::CurentHealth)
        .Field("mesh", &SwellingProp::mesh)
        .Field("Particles", &SwellingProp::Particles)
        .Field("Exploded", &SwellingProp::Exploded)
        .Field("HealthChangeSpeed", &SwellingProp::HealthChangeSpeed)
        .Method("Babum", &SwellingProp::Babum)
        .Method("SetSkinedAndHp", &SwellingProp::SetSkinedAndHp);
}

}
