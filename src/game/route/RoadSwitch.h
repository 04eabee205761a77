#pragma once
#include "game/route/IObjective.h"

namespace game {

class MovingController;
struct RoadInformation;

// An objective that moves the rider onto another road when it finishes: a fork or a switch point.
class RoadSwitch : public IObjective {
protected:
    // Finishes the objective once (a later sign hit or a second arrival finds it done) and hands back
    // the route mover when the rider must move onto `road`; null when it already rides it (and the
    // road does not ask to be joined again), when the objective was done before, or with no mover.
    MovingController* FinishOnto(const RoadInformation& road);
};

}
