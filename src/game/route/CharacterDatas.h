#pragma once
#include <vector>

#include "platform/reflect/Codec.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

// One enemy a route builder may place, with how hard it is.
struct EnemyData {
    engine::TemplateKey Enemy;
    int Dificulty = 0;
};

// The enemies a route builder picks from by difficulty: around the hardest one a platform asks
// for, with a random spread of CreatedRandomDeviation × the list's length.
class CharacterDatas : public engine::DataAsset {
public:
    std::vector<EnemyData> EnemyList;
    float CreatedRandomDeviation = 0.25f;

    // Between minNumber and maxNumber picks (both included); records may repeat.
    std::vector<EnemyData> GetEnemyForDificulty(int Dificulty, int minNumber, int maxNumber) const;
    // mid moved by the random spread, kept in the list, rounded to the nearest index (ties to even).
    int GetNeededId(int mid, int max) const;
    int GetMaxSizeofDificulty() const;
    int GetMaxSizeofPriority() const;

    static void Register(engine::Registry& registry);
};

}
