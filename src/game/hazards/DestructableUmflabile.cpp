#include "game/hazards/DestructableUmflabile.h"

#include "game/hazards/PropSwelling.h"
#include "game/shooting/Bulet.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void DestructableUmflabile::Start()
{
    setedHealth_ = MaxHealth;
    CurentHealth = MaxHealth;
}

void DestructableUmflabile::Update()
{
    if (!Exploded)
        SetSkinedAndHp();
}

void DestructableUmflabile::Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point)
{
    bulet.GetTransform().SetParent(&GetTransform(), true);
    bulet.DisableBulletFisics();
    CurentHealth -= bulet.Damage;
}

void DestructableUmflabile::SetSkinedAndHp()
{
    if (PropSwelling::Drain(setedHealth_, CurentHealth, MaxHealth, HealthChangeSpeed, mesh.Get()))
        Babum();
}

void DestructableUmflabile::Babum()
{
    if (Exploded)
        return;
    Exploded = true;
    PropSwelling::SetOff(Particles.Get());
    WasDestroyed.Invoke();
    GetEngine().Destroy(DestructObject ? *DestructObject : Object());
}

void DestructableUmflabile::Register(engine::Registry& registry)
{
    registry.Component<DestructableUmflabile>("DestructableUmflabile")
        .Field("MaxHealth", &DestructableUmflabile::MaxHealth)
        .Field("CurentHealth", &DestructableUmflabile::CurentHealth)
        .Field("mesh", &DestructableUmflabile::mesh)
        .Field("Particles", &DestructableUmflabile::Particles)
        .Field("Exploded", &DestructableUmflabile::Exploded)
        .Field("HealthChangeSpeed", &DestructableUmflabile::HealthChangeSpeed)
        .Field("DestructObject", &DestructableUmflabile::DestructObject)
        .Field("WasDestroyed", &DestructableUmflabile::WasDestroyed)
        .Method("Babum", &DestructableUmflabile::Babum)
        .Method("SetSkinedAndHp", &DestructableUmflabile::SetSkinedAndHp);
}

}
