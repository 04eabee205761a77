/*
 * Makes the power-up components known to the registry by passing it to each type's own Register.
 */
#include "game/powerups/RegisterPowerups.h"

#include "game/powerups/FusedPowerUp.h"
#include "game/powerups/RocketExplousionObject.h"
#include "game/powerups/RocketPowerUp.h"
#include "game/powerups/SoskaPowerUp.h"
#include "game/powerups/TntPowerUp.h"
#include "game/powerups/UfoBullet.h"
#include "game/powerups/UfoDamager.h"
#include "game/powerups/UfoFlay.h"

namespace game {

void RegisterPowerups(engine::Registry& registry)
{
    // The shared base goes first, because RocketPowerUp names it through Inherits when it
    // registers; keep it ahead of the darts built on it.
    FusedPowerUp::Register(registry);
    TntPowerUp::Register(registry);
    RocketPowerUp::Register(registry);
    RocketExplousionObject::Register(registry);
    SoskaPowerUp::Register(registry);
    UfoBullet::Register(registry);
    UfoFlay::Register(registry);
    UfoDamager::Register(registry);
}

}
