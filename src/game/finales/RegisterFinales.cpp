/*
 * Gathers the registrations of the finales' types into one call, handing the same registry to each
 * in turn. A new finale component or data asset needs its header included and its Register call
 * added here. FinaleEnd has no entry because it is a plain static helper with no fields to
 * describe.
 */
#include "game/finales/RegisterFinales.h"

#include "game/finales/BallonBase.h"
#include "game/finales/BallonMove.h"
#include "game/finales/BalonMultipler.h"
#include "game/finales/BalonObjective.h"
#include "game/finales/BalonTnt.h"
#include "game/finales/EnemyCoin.h"
#include "game/finales/EnemyCoinSpawner.h"
#include "game/finales/FinishDamagiable.h"
#include "game/finales/FinishHelicopterObjective.h"
#include "game/finales/HelicopterFlayObjective.h"
#include "game/finales/MainUISetter.h"
#include "game/finales/MoreBallonsUI.h"
#include "game/finales/ObjectiveStartSpawn.h"
#include "game/finales/ParticleDestroy.h"
#include "game/finales/PositionData.h"
#include "game/finales/RemaningShootsBalonUI.h"
#include "game/finales/RotorSpin.h"
#include "game/finales/SetBlendShapeGm.h"
#include "game/finales/SetPositionGm.h"
#include "game/finales/UITopTimer.h"

namespace game {

void RegisterFinales(engine::Registry& registry)
{
    BallonBase::Register(registry);
    BalonMultipler::Register(registry);
    BalonTnt::Register(registry);
    BallonMove::Register(registry);
    ParticleDestroy::Register(registry);
    BalonObjective::Register(registry);
    // Unlike its neighbours here this one registers a record and a data asset, not a component.
    PositionData::Register(registry);
    EnemyCoin::Register(registry);
    EnemyCoinSpawner::Register(registry);
    HelicopterFlayObjective::Register(registry);
    FinishHelicopterObjective::Register(registry);
    ObjectiveStartSpawn::Register(registry);
    FinishDamagiable::Register(registry);
    SetBlendShapeGm::Register(registry);
    SetPositionGm::Register(registry);
    // The list does not follow references throughout: this type has fields that refer to
    // MoreBallonsUI and UITopTimer, which are registered after it.
    MainUISetter::Register(registry);
    RemaningShootsBalonUI::Register(registry);
    MoreBallonsUI::Register(registry);
    UITopTimer::Register(registry);
    RotorSpin::Register(registry);
}

}
