/*
 * Sends collisions, and trigger entries when allowed, into Touch, which hurts the other object
 * unless it is on the ignore list. Two optional flags add a kill of the enemy part or a pop of the
 * inflatable before the plain damage.
 */
#include "game/hazards/DamageCollisionIgnoring.h"

#include <algorithm>

#include "game/enemies/CharacterPartController.h"
#include "game/hazards/Blast.h"
#include "game/hazards/DestructableUmflabile.h"
#include "game/shooting/IDamagiable.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/reflect/Registry.h"

namespace game {

void DamageCollisionIgnoring::OnCollisionEnter(const engine::Collision& collision)
{
    if (collision.OtherObject)
        Touch(*collision.OtherObject);
}

void DamageCollisionIgnoring::OnTriggerEnter(engine::Collider& other)
{
    if (UseTrigeringDamage)
        Touch(other.Object());
}

void DamageCollisionIgnoring::Touch(engine::GameObject& other)
{
    IDamagiable* taker = other.GetComponent<IDamagiable>();
    // Having an IDamagiable is the condition for everything below: an inflatable without one is
    // not popped even with KillUmflabile set.
    if (!CanDamage || !taker)
        return;
    // Compares object identity, so listing a parent does not spare its children.
    const auto spared = [&other](const engine::Ref<engine::GameObject>& object) { return object.Get() == &other; };
    if (std::any_of(IgnoringDamage.begin(), IgnoringDamage.end(), spared))
        return;
    // PartOf also finds the part behind a hit zone, so touching the zone is enough to kill it.
    if (KillCharacterPart)
        if (CharacterPartController* part = Blast::PartOf(other))
            part->DeadPart(true);
    if (KillUmflabile)
        if (DestructableUmflabile* inflatable = other.GetComponent<DestructableUmflabile>())
            inflatable->Babum();
    // The flags add to this damage and do not replace it: one touch can do all three.
    taker->DamageSimple(Damage);
}

void DamageCollisionIgnoring::Register(engine::Registry& registry)
{
    registry.Component<DamageCollisionIgnoring>("DamageCollisionIgnoring")
        .Field("Damage", &DamageCollisionIgnoring::Damage)
        .Field("CanDamage", &DamageCollisionIgnoring::CanDamage)
        .Field("IgnoringDamage", &DamageCollisionIgnoring::IgnoringDamage)
        .Field("KillCharacterPart", &DamageCollisionIgnoring::KillCharacterPart)
        .Field("KillUmflabile", &DamageCollisionIgnoring::KillUmflabile)
        .Field("UseTrigeringDamage", &DamageCollisionIgnoring::UseTrigeringDamage)
        .Method("Enable", &DamageCollisionIgnoring::Enable);
}

}
