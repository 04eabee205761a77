#pragma once
#include "game/route/RoadInformation.h"
#include "game/route/RoadSwitch.h"

namespace engine {
class Registry;
}

namespace game {

// A switch point: the moment the player reaches its arena the ride moves to another road without
// a choice (a side road joining the main one again).
class SetToNeededRoadPoint : public RoadSwitch {
public:
    RoadInformation NewRoad;
    // Join the new road at its point nearest to this objective.
    bool TrayToCalculateSetedPosition = false;
    // Start the new road's arena count at the arena that holds this objective.
    bool TrayToCalculateSetedIndex = false;

    void IsOnThisArena() override { ObjectiveFinish(); }
    void ObjectiveFinish() override;

    static void Register(engine::Registry& registry);
};

}
