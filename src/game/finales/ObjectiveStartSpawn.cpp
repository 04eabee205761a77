/*
 * Passes the arrival on this arena to the helicopter finale as a request to spawn, then finishes
 * its own objective in the same call, even with no finale set.
 */
#include "game/finales/ObjectiveStartSpawn.h"

#include "game/finales/FinishHelicopterObjective.h"
#include "platform/reflect/Registry.h"

namespace game {

void ObjectiveStartSpawn::IsOnThisArena()
{
    if (FinishHelicopterObjective* helicopter = HelicopterObj.Get())
        helicopter->StartSpawn();
    ObjectiveFinish();
}

void ObjectiveStartSpawn::Register(engine::Registry& registry)
{
    registry.Component<ObjectiveStartSpawn>("ObjectiveStartSpawn")
        .Inherits<IObjective>()
        .Field("HelicopterObj", &ObjectiveStartSpawn::HelicopterObj);
}

}
