#pragma once
#include "game/route/IObjective.h"

namespace game {

// Waits for one throw of the player, once the arena is reached (or at once with AutoStart).
class ShootObjective : public IObjective {
public:
    engine::SceneEvent CharacterIsHere;
    engine::SceneEvent ObjectiveIsFinish;
    bool AutoStart = false;

    void Start() override;

    void IsOnThisArena() override;
    void Finished();
    bool IsActive() const { return WAsAdded_; }

    static void Register(engine::Registry& registry);

private:
    bool WAsAdded_ = false;
};

}
