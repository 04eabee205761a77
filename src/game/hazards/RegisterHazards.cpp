/*
 * Passes one registry to the Register function of each hazard component in turn. Those functions
 * supply the names under which the components, their fields and their callable methods are known,
 * so a new hazard needs its own call here as well as its own Register.
 */
#include "game/hazards/RegisterHazards.h"

#include "game/hazards/AddForceOnTriger.h"
#include "game/hazards/Armor.h"
#include "game/hazards/DamageCollision.h"
#include "game/hazards/DamageCollisionIgnoring.h"
#include "game/hazards/DestructableUmflabile.h"
#include "game/hazards/DuicaDamage.h"
#include "game/hazards/EnemyRpg.h"
#include "game/hazards/MaterialButtonSetter.h"
#include "game/hazards/PiggyCoinBonus.h"
#include "game/hazards/PturBullet.h"
#include "game/hazards/SaveMeDamage.h"
#include "game/hazards/SaveMeObjective.h"
#include "game/hazards/ShieldSetter.h"
#include "game/hazards/SwellingProp.h"
#include "game/hazards/TNT.h"
#include "game/hazards/TestMoveShield.h"

namespace game {

void RegisterHazards(engine::Registry& registry)
{
    // Placed ahead of DestructableUmflabile, whose registration names SwellingProp as its base
    // through Inherits; keep a base before the types built on it.
    SwellingProp::Register(registry);
    TNT::Register(registry);
    DestructableUmflabile::Register(registry);
    PiggyCoinBonus::Register(registry);
    AddForceOnTriger::Register(registry);
    DuicaDamage::Register(registry);
    DamageCollision::Register(registry);
    DamageCollisionIgnoring::Register(registry);
    MaterialButtonSetter::Register(registry);
    Armor::Register(registry);
    ShieldSetter::Register(registry);
    TestMoveShield::Register(registry);
    PturBullet::Register(registry);
    EnemyRpg::Register(registry);
    SaveMeDamage::Register(registry);
    SaveMeObjective::Register(registry);
}

}
