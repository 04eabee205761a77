#pragma once
#include "game/route/IObjective.h"
#include "platform/core/Ref.h"

namespace game {

class ShootController;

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
    // The shooter whose throws it hears while active.
    engine::Ref<ShootController> shooter_;
    engine::ListenerId throwListener_ = 0;
};

}
