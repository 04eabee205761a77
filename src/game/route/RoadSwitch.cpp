/*
 * Finishes a road-changing objective and tells the caller, through the returned mover, whether the
 * rider still has to change roads.
 */
#include "game/route/RoadSwitch.h"

#include "game/route/MovingController.h"
#include "game/route/RoadInformation.h"
#include "platform/spline/SplineFollower.h"

namespace game {

MovingController* RoadSwitch::FinishOnto(const RoadInformation& road)
{
    if (!Alive)
        return nullptr;
    IObjective::ObjectiveFinish();
    MovingController* mover = MovingController::Instance();
    if (!mover)
        return nullptr;
    // Without a follower sameRoad is false, so the mover is returned.
    const engine::SplineFollower* follower = mover->spline.Get();
    const bool sameRoad = follower && follower->GetSpline() == road.Spline.Get();
    return sameRoad && !road.ChangeIfEgall ? nullptr : mover;
}

}
