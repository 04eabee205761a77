#include "game/finales/BalonTnt.h"

#include "game/finales/ParticleDestroy.h"
#include "game/hazards/Blast.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/reflect/Registry.h"
#include "platform/render/ParticleSystem.h"

namespace game {
namespace {
constexpr float kBalloonBlastDamage = 100.0f;
}

// The one blast routine, pushing nothing: what it reaches on the hit-volume layer takes 100, so a
// neighbouring balloon pops and a dynamite one goes off in turn in the same frame.
void BalonTnt::Dead()
{
    if (!IsAlive)
        return;
    IsAlive = false;
    Killed.Invoke();
    engine::Haptics::LightImpact();
    BlastSettings blast;
    blast.Radius = Radius;
    blast.AddingForce = 0.0f;
    blast.DealDamageToIdamagiable = true;
    blast.DamageDeal = kBalloonBlastDamage;
    Blast::Explode(GetTransform().Position(), blast);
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
