#pragma once
#include <vector>

#include "game/enemies/EnemyPartControllerBase.h"

namespace game {

class EnimyDeadparts;

// An explosive-carrying enemy's part set: it dies as soon as any of its parts bursts, and every
// piece and part visual pops at once.
class EnemyPartControllerTnt : public EnemyPartControllerBase {
public:
    std::vector<engine::Ref<CharacterPartController>> Parts;
    std::vector<engine::Ref<EnimyDeadparts>> Particles;
    // The swelling rate given to all its parts.
    float SpeedInfalreRe = 6.0f;

    void Start() override { Set(); }

    void Set();
    void DeadCharacter() override;
    void FastDeadCharacter() override { DeadCharacter(); }

    static void Register(engine::Registry& registry);
};

}
