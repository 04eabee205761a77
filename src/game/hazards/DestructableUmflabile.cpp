/*
 * Drains the inflatable's shown health each frame through the base class, which calls Babum once
 * that health is gone.
 */
#include "game/hazards/DestructableUmflabile.h"

#include "game/hazards/Blast.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {

void DestructableUmflabile::Update()
{
    if (!Exploded)
        SetSkinedAndHp();
}

void DestructableUmflabile::Babum()
{
    if (Exploded)
        return;
    // Raised before the effect and the event, so a WasDestroyed listener that calls Babum again
    // stops at the check above.
    Exploded = true;
    Blast::ShowEffect(Particles.Get());
    WasDestroyed.Invoke();
    GetEngine().Destroy(DestructObject ? *DestructObject : Object());
}

void DestructableUmflabile::Register(engine::Registry& registry)
{
    registry.Component<DestructableUmflabile>("DestructableUmflabile")
        .Inherits<SwellingProp>()
        .Field("DestructObject", &DestructableUmflabile::DestructObject)
        .Field("WasDestroyed", &DestructableUmflabile::WasDestroyed);
}

}
