#pragma once
#include "platform/core/Component.h"

namespace game {

// Marks the level template in the scene as a boss level.
class BossLevelData : public engine::Component {
public:
    bool IsBossLevel = false;
    static bool& IsABoss();

    void Awake() override { IsABoss() = IsBossLevel; }
    void OnEnable() override { IsABoss() = IsBossLevel; }
    void OnDestroy() override { IsABoss() = false; }

    static void Register(engine::Registry& registry);
};

}
