/*
 * Passes one registry through the Register functions of the route types, one after another. The
 * calls add type descriptions, such as RoadInformation's record or RouteBuilder's component with
 * its callable methods. Nothing is read back or checked here, so a new route type with its own
 * Register needs a line in this list, placed after the type it inherits from.
 */
#include "game/route/RegisterRoute.h"

#include "game/route/Boat.h"
#include "game/route/BoatExitTriger.h"
#include "game/route/CameraController.h"
#include "game/route/CameraInstace.h"
#include "game/route/CameraShake.h"
#include "game/route/CameraSwitcher.h"
#include "game/route/ChangeRoad.h"
#include "game/route/CharacterDatas.h"
#include "game/route/CreateSplineFromArena.h"
#include "game/route/CreateSplineFromRoof.h"
#include "game/route/IObjective.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/route/PlatformHelper.h"
#include "game/route/PlayerTriggerSpeedSetter.h"
#include "game/route/RoadInformation.h"
#include "game/route/RoadSign.h"
#include "game/route/RouteBuilder.h"
#include "game/route/RouteBuilderTool.h"
#include "game/route/SetToNeededRoadPoint.h"
#include "game/route/SetSkinObjective.h"
#include "game/route/ShootObjective.h"
#include "game/route/WinObjective.h"

namespace game {

void RegisterRoute(engine::Registry& registry)
{
    // The base first: the objectives inherit its fields.
    IObjective::Register(registry);
    ShootObjective::Register(registry);
    WinObjective::Register(registry);
    SetSkinObjective::Register(registry);
    MovingArena::Register(registry);
    RoadInformation::Register(registry);
    RoadSign::Register(registry);
    ChangeRoad::Register(registry);
    SetToNeededRoadPoint::Register(registry);
    Boat::Register(registry);
    BoatExitTriger::Register(registry);
    PlayerTriggerSpeedSetter::Register(registry);
    MovingController::Register(registry);
    CharacterDatas::Register(registry);
    PlatformHelper::Register(registry);
    // The shared builder goes ahead of CreateSplineFromArena and CreateSplineFromRoof, which
    // derive from it: the same base-first order as for the objectives.
    RouteBuilder::Register(registry);
    CreateSplineFromArena::Register(registry);
    CreateSplineFromRoof::Register(registry);
    RouteBuilderTool::Register(registry);
    CameraController::Register(registry);
    CameraShake::Register(registry);
    CameraInstace::Register(registry);
    CameraSwitcher::Register(registry);
}

}
