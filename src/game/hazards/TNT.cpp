/*
 * Once the barrel has lost any health, each Update calls SetSkinedAndHp until Babum marks it
 * Exploded and hands the tuned radius, force and damage to the shared blast.
 */
#include "game/hazards/TNT.h"

#include "game/hazards/Blast.h"
#include "platform/reflect/Registry.h"

namespace game {

// An untouched barrel stands still; one that took damage drains until it goes off.
void TNT::Update()
{
    if (!Exploded && CurentHealth < MaxHealth)
        SetSkinedAndHp();
}

void TNT::Babum()
{
    if (Exploded)
        return;
    // Set before the blast, so a call that comes back here from GoOff stops at the check above.
    Exploded = true;
    Blast::GoOff(*this, {Radius, addingForce_, DealDamageToIdamagiable, DamageDeal}, Particles.Get());
}

void TNT::Register(engine::Registry& registry)
{
    registry.Component<TNT>("TNT")
        .Inherits<SwellingProp>()
        .Field("DamageDeal", &TNT::DamageDeal)
        .Field("AddingForce", &TNT::addingForce_)
        .Field("Radius", &TNT::Radius)
        .Field("DealDamageToIdamagiable", &TNT::DealDamageToIdamagiable);
}

}
