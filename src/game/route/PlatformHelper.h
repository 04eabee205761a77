#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class SplineControlPoint;
class Transform;
}

namespace game {

class CharacterDatas;
class IObjective;

// One platform of a level being built (a rooftop, an arena pad): where the route enters and leaves
// it, where its enemies stand and how hard they are. An authoring aid; it does nothing in play.
class PlatformHelper : public engine::Component {
public:
    int Dificulty = 1;
    int MinCharacter = 0;
    int MaxCharacter = 0;
    engine::Ref<engine::Transform> InPoint;
    engine::Ref<engine::Transform> OutPoint;
    // The middle of the enemies' spawn area, HeightSpawnPointSize deep and WightSpawnPointSize wide.
    engine::Ref<engine::Transform> SpownPoint;
    float HeightSpawnPointSize = 0.0f;
    float WightSpawnPointSize = 0.0f;
    // The platform's place along the route.
    int CurentNumber = 0;
    // The control point the route builder made for the platform's entry.
    engine::Ref<engine::SplineControlPoint> PointCurent;
    std::vector<engine::Ref<IObjective>> Objectives;
    std::vector<engine::Ref<IObjective>> StaticObjectives;
    engine::Ref<CharacterDatas> UsedCharacters;

    // Route order: by CurentNumber; a missing platform comes before every present one.
    static bool Before(const PlatformHelper* a, const PlatformHelper* b);

    static void Register(engine::Registry& registry);
};

}
