/*
 * Registers the enemy components with the engine registry through a single call. Each type
 * describes itself in its own registration routine, so this function decides only which ones run
 * and in what order. A type that inherits fields needs its base registered earlier, so a new
 * derived type belongs somewhere below its base.
 */
#include "game/enemies/RegisterEnemies.h"

#include "game/enemies/BodyPartType.h"
#include "game/enemies/CharacterPartController.h"
#include "game/enemies/CharacterPartControllerTNT.h"
#include "game/enemies/DamagiablePart.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAnimationController.h"
#include "game/enemies/EnemyDeadShapeCreator.h"
#include "game/enemies/EnemyDisableIKPossAB.h"
#include "game/enemies/EnemyHeadLock.h"
#include "game/enemies/EnemyMovingAnimationController.h"
#include "game/enemies/EnemyPartController.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/enemies/EnemyPartControllerTnt.h"
#include "game/enemies/EnemyPartVisualBase.h"
#include "game/enemies/EnemyPartVisualInflare.h"
#include "game/enemies/EnemyVisualMultipleInflare.h"
#include "game/enemies/EnemyVisualPartMiganie.h"
#include "game/enemies/EnimyDeadparts.h"
#include "game/enemies/IkTests.h"
#include "game/enemies/PointsBlendingAnimation.h"
#include "game/enemies/SimpleSetter.h"
#include "game/enemies/UpdateMaterialChange.h"

namespace game {

// Bases first: derived types copy their fields.
void RegisterEnemies(engine::Registry& registry)
{
    // The one entry that goes through a free function; the others are static members of their
    // classes.
    RegisterBodyPartType(registry);
    EnemyPartVisualBase::Register(registry);
    EnemyPartVisualInflare::Register(registry);
    EnemyVisualMultipleInflare::Register(registry);
    EnemyVisualPartMiganie::Register(registry);
    EnimyDeadparts::Register(registry);
    EnemyDeadShapeCreator::Register(registry);
    // SimpleSetter and UpdateMaterialChange name no base type when they register, so the
    // bases-first rule does not tie them to this place.
    SimpleSetter::Register(registry);
    UpdateMaterialChange::Register(registry);
    DamagiablePart::Register(registry);
    CharacterPartController::Register(registry);
    CharacterPartControllerTNT::Register(registry);
    EnemyPartControllerBase::Register(registry);
    EnemyPartController::Register(registry);
    EnemyPartControllerTnt::Register(registry);
    EnemyHeadLock::Register(registry);
    EnemyAnimationController::Register(registry);
    EnemyMovingAnimationController::Register(registry);
    Enemy::Register(registry);
    IkTests::Register(registry);
    // Derives straight from engine::Component, so it needs no game type ahead of it as a base.
    PointsBlendingAnimation::Register(registry);
    EnemyDisableIKPossAB::Register(registry);
}

}
