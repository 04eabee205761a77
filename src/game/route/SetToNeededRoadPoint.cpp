/*
 * Moves the ride to another road when the objective finishes. It gets the mover from FinishOnto,
 * optionally works out where to join the new road and at which arena to start, then passes NewRoad
 * on. Both optional steps write into NewRoad itself, so they have to come before ChangeRoad.
 */
#include "game/route/SetToNeededRoadPoint.h"

#include <algorithm>

#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/spline/Spline.h"

namespace game {

void SetToNeededRoadPoint::ObjectiveFinish()
{
    MovingController* mover = FinishOnto(NewRoad);
    if (!mover)
        return;
    if (TrayToCalculateSetedPosition && NewRoad.Spline)
        NewRoad.SplinePosition = NewRoad.Spline->NearestRelative(GetTransform().Position());
    if (TrayToCalculateSetedIndex) {
        // An arena matches when its Objectives list holds this very object; empty arena references
        // are skipped.
        const auto holds = [this](const engine::Ref<MovingArena>& arena) {
            return arena && std::any_of(arena->Objectives.begin(), arena->Objectives.end(),
                                        [this](const engine::Ref<IObjective>& each) { return each.Get() == this; });
        };
        const auto found = std::find_if(NewRoad.OllArena.begin(), NewRoad.OllArena.end(), holds);
        // The index is the offset in OllArena, so a match in the third entry gives 2. Without a
        // match the configured StartArenaIndex stays.
        if (found != NewRoad.OllArena.end())
            NewRoad.StartArenaIndex = static_cast<int>(found - NewRoad.OllArena.begin());
    }
    mover->ChangeRoad(NewRoad);
}

void SetToNeededRoadPoint::Register(engine::Registry& registry)
{
    registry.Component<SetToNeededRoadPoint>("SetToNeededRoadPoint")
        .Inherits<IObjective>()
        .Field("NewRoad", &SetToNeededRoadPoint::NewRoad)
        .Field("TrayToCalculateSetedPosition", &SetToNeededRoadPoint::TrayToCalculateSetedPosition)
        .Field("TrayToCalculateSetedIndex", &SetToNeededRoadPoint::TrayToCalculateSetedIndex);
}

}
