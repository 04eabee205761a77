#include "game/route/RegisterRoute.h"

#include "game/route/CameraController.h"
#include "game/route/CameraInstace.h"
#include "game/route/CameraShake.h"
#include "game/route/CameraSwitcher.h"
#include "game/route/IObjective.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/route/RoadInformation.h"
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
    MovingController::Register(registry);
    CameraController::Register(registry);
    CameraShake::Register(registry);
    CameraInstace::Register(registry);
    CameraSwitcher::Register(registry);
}

}
