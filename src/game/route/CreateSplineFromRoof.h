#pragma once
#include "game/route/RouteBuilder.h"

namespace game {

// Builds a level's route over every rooftop platform of the scene, the ride starting on the first roof.
class CreateSplineFromRoof : public RouteBuilder {
public:
    void Build();

    static void Register(engine::Registry& registry);
};

}
