/*
 * Sets off a single blast at the object's position and then schedules the object's removal.
 */
#include "game/powerups/RocketExplousionObject.h"

#include "game/hazards/Blast.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void RocketExplousionObject::Babum()
{
    // OnEnable schedules a call each time it runs, so this flag keeps the blast to one.
    if (Exploded)
        return;
    Exploded = true;
    // The settings are read only now, so values that RocketPowerUp wrote before switching the
    // strike on are the ones used.
    Blast::Explode(GetTransform().Position(), {Radius, AddingForce, false, DamageDeal});
    GetEngine().Destroy(Object(), 2.0f);
}

void RocketExplousionObject::Register(engine::Registry& registry)
{
    registry.Component<RocketExplousionObject>("RocketExplousionObject")
        .Field("AddingForce", &RocketExplousionObject::AddingForce)
        .Field("Radius", &RocketExplousionObject::Radius)
        .Field("Exploded", &RocketExplousionObject::Exploded)
        .Field("DamageDeal", &RocketExplousionObject::DamageDeal)
        .Method("Babum", &RocketExplousionObject::Babum);
}

}
