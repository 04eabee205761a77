/*
 * Publishes the road struct's five fields to the registry as a record, a plain value rather than a
 * component, each under the same text as its C++ name.
 */
#include "game/route/RoadInformation.h"

#include "game/route/MovingArena.h"
#include "platform/reflect/Registry.h"
#include "platform/spline/Spline.h"

namespace game {

void RoadInformation::Register(engine::Registry& registry)
{
    registry.Record<RoadInformation>("RoadInformation")
        .Field("Spline", &RoadInformation::Spline)
        .Field("SplinePosition", &RoadInformation::SplinePosition)
        .Field("OllArena", &RoadInformation::OllArena)
        .Field("StartArenaIndex", &RoadInformation::StartArenaIndex)
        .Field("ChangeIfEgall", &RoadInformation::ChangeIfEgall);
}

}
