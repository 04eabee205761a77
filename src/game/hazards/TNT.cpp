#include "game/hazards/TNT.h"

#include "game/hazards/Blast.h"
#include "game/hazards/PropSwelling.h"
#include "game/hud/FeedbackText.h"
#include "game/shooting/Bulet.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void TNT::Start()
{
    setedHealth_ = MaxHealth;
    CurentHealth = MaxHealth;
}

void TNT::Update()
{
    if (!Exploded && CurentHealth < MaxHealth)
        SetSkinedAndHp();
}

void TNT::Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point)
{
    bulet.GetTransform().SetParent(&GetTransform(), true);
    bulet.DisableBulletFisics();
    CurentHealth -= bulet.Damage;
}

void TNT::SetSkinedAndHp()
{
    if (PropSwelling::Drain(setedHealth_, CurentHealth, MaxHealth, HealthChangeSpeed, mesh.Get()))
        Babum();
}

void TNT::Babum()
{
    if (Exploded)
        return;
    Exploded = true;
    Blast::Explode(GetTransform().Position(), {Radius, addingForce_, DealDamageToIdamagiable, DamageDeal});
    if (FeedbackText* feedback = FeedbackText::Instance())
        feedback->PlayBabum();
    PropSwelling::SetOff(Particles.Get());
    GetEngine().Destroy(Object());
}

void TNT::Register(engine::Registry& registry)
{
    registry.Component<TNT>("TNT")
        .Field("MaxHealth", &TNT::MaxHealth)
        .Field("CurentHealth", &TNT::CurentHealth)
        .Field("mesh", &TNT::mesh)
        .Field("Particles", &TNT::Particles)
        .Field("DamageDeal", &TNT::DamageDeal)
        .Field("AddingForce", &TNT::addingForce_)
        .Field("Radius", &TNT::Radius)
        .Field("Exploded", &TNT::Exploded)
        .Field("HealthChangeSpeed", &TNT::HealthChangeSpeed)
        .Field("DealDamageToIdamagiable", &TNT::DealDamageToIdamagiable)
        .Method("Babum", &TNT::Babum)
        .Method("SetSkinedAndHp", &TNT::SetSkinedAndHp);
}

}
