#pragma once
#include <vector>

#include "game/route/RouteBuilder.h"

namespace game {

// Builds a level's route through the arena pads listed in Platforms (the ride starts on the first
// pad's exit unless told otherwise).
class CreateSplineFromArena : public RouteBuilder {
public:
    std::vector<engine::Ref<PlatformHelper>> Platforms;

    CreateSplineFromArena() { RemoveFirstPoint = true; }

    void Build();

    static void Register(engine::Registry& registry);
};

}
