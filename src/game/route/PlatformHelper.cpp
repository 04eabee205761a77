/*
 * Exposes a platform's authoring data to the registry and defines the order in which platforms
 * follow each other along the route.
 */
#include "game/route/PlatformHelper.h"

#include "game/route/CharacterDatas.h"
#include "game/route/IObjective.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/spline/SplineControlPoint.h"

namespace game {

// Usable as a sorting predicate: two missing platforms, or two with the same number, give false
// both ways and so count as equal.
bool PlatformHelper::Before(const PlatformHelper* a, const PlatformHelper* b)
{
    // Handles missing platforms before any pointer is read: null against present is true, while
    // present against null and null against null are false.
    if (!a || !b)
        return !a && b;
    return a->CurentNumber < b->CurentNumber;
}

void PlatformHelper::Register(engine::Registry& registry)
{
    registry.Component<PlatformHelper>("PlatformHelper")
        .Field("Dificulty", &PlatformHelper::Dificulty)
        .Field("MinCharacter", &PlatformHelper::MinCharacter)
        .Field("MaxCharacter", &PlatformHelper::MaxCharacter)
        .Field("InPoint", &PlatformHelper::InPoint)
        .Field("OutPoint", &PlatformHelper::OutPoint)
        .Field("SpownPoint", &PlatformHelper::SpownPoint)
        .Field("HeightSpawnPointSize", &PlatformHelper::HeightSpawnPointSize)
        .Field("WightSpawnPointSize", &PlatformHelper::WightSpawnPointSize)
        .Field("CurentNumber", &PlatformHelper::CurentNumber)
        .Field("PointCurent", &PlatformHelper::PointCurent)
        .Field("Objectives", &PlatformHelper::Objectives)
        .Field("StaticObjectives", &PlatformHelper::StaticObjectives)
        .Field("UsedCharacters", &PlatformHelper::UsedCharacters);
}

}
