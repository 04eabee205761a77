#include "game/finales/BalonTnt.h"

#include "game/finales/ParticleDestroy.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Registry.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void BalonTnt::Dead()
{
    if (!IsAlive)
        return;
    IsAlive = false;
    Killed.Invoke();
    engine::Haptics::LightImpact();
    const std::vector<engine::Collider*> found =
        engine::Physics::OverlapSphere(GetTransform().Position(), Radius, engine::Physics::GetMask({"NoCollision"}));
    // The blast reaches through references: a neighbour's chain may remove colliders found here.
    std::vector<engine::Ref<engine::Collider>> caught(found.begin(), found.end());
    for (const engine::Ref<engine::Collider>& collider : caught) {
        if (!collider)
            continue;
        for (IDamagiable* target : collider->Object().GetComponents<IDamagiable>())
            target->DamageSimple(100.0f);
    }
    DeadVisualEfect();
}

void BalonTnt::DeadVisualEfect()
{
    if (engine::ParticleSystem* burst = ParticlesPop.Get())
        burst->GetTransform().SetParent(nullptr, true);
    ShowBurst();
    GetEngine().Destroy(Object());
}

void BalonTnt::Register(engine::Registry& registry)
{
    registry.Component<BalonTnt>("BalonTnt").Inherits<BallonBase>().Field("Radius", &BalonTnt::Radius);
}

}
