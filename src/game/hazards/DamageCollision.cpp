/*
 * Passes a fixed Damage to the other object's IDamagiable when a collision begins, as long as
 * CanDamage is set; contact that merely continues adds nothing.
 */
#include "game/hazards/DamageCollision.h"

#include "game/shooting/IDamagiable.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/reflect/Registry.h"

namespace game {

void DamageCollision::OnCollisionEnter(const engine::Collision& collision)
{
    if (!CanDamage || !collision.OtherObject)
        return;
    // Looks only on the object that was hit, not on its parents.
    if (IDamagiable* taker = collision.OtherObject->GetComponent<IDamagiable>())
        taker->DamageSimple(Damage);
}

void DamageCollision::Register(engine::Registry& registry)
{
    registry.Component<DamageCollision>("DamageCollision")
        .Field("Damage", &DamageCollision::Damage)
        .Field("CanDamage", &DamageCollision::CanDamage)
        .Method("Enable", &DamageCollision::Enable);
}

}
