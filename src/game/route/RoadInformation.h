#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Spline;
}

namespace game {

class MovingArena;

// One road of a level: its spline, where the rider joins it and its arenas in riding order.
struct RoadInformation {
    engine::Ref<engine::Spline> Spline;
    float SplinePosition = 0.0f;
    std::vector<engine::Ref<MovingArena>> OllArena;
    int StartArenaIndex = 0;
    bool ChangeIfEgall = false;

    static void Register(engine::Registry& registry);
};

}
