/*
 * Sets off the shared blast for a fused dart, at most once, with the radius, force and damage it
 * inherits.
 */
#include "game/powerups/TntPowerUp.h"

#include "game/hazards/Blast.h"
#include "platform/reflect/Registry.h"

namespace game {

void TntPowerUp::Babum()
{
    if (Exploded)
        return;
    // Set before the blast, so a Babum call made during it returns early.
    Exploded = true;
    Blast::GoOff(*this, {Radius, AddingForce(), true, DamageDeal}, Particles.Get(), FeedbackTextInformation);
}

void TntPowerUp::Register(engine::Registry& registry)
{
    registry.Component<TntPowerUp>("TntPowerUp")
        .Inherits<FusedPowerUp>()
        .Field("Particles", &TntPowerUp::Particles)
        .Field("FeedbackTextInformation", &TntPowerUp::FeedbackTextInformation);
}

}
