/*
 * Turns the first dart hit into one event, with Evented_ as the latch that Damage and Test share.
 */
#include "game/shooting/BulletDamageEvent.h"

#include "game/shooting/Bulet.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void BulletDamageEvent::Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point)
{
    // Later darts leave here before being parented or losing their physics.
    if (Evented_)
        return;
    if (SetParent)
        bulet.GetTransform().SetParent(&GetTransform(), true);
    bulet.DisableBulletFisics();
    Ondamaged.Invoke();
    Evented_ = true;
}

void BulletDamageEvent::Test()
{
    // Raises the event even when already latched, and makes later darts ignored.
    Ondamaged.Invoke();
    Evented_ = true;
}

void BulletDamageEvent::Register(engine::Registry& registry)
{
    registry.Component<BulletDamageEvent>("BulletDamageEvent")
        .Field("Ondamaged", &BulletDamageEvent::Ondamaged)
        .Field("SetParent", &BulletDamageEvent::SetParent)
        .Method("Test", &BulletDamageEvent::Test);
}

}
