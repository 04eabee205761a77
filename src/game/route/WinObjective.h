#pragma once
#include "game/route/IObjective.h"

namespace game {

// Wins the level when the player reaches its arena; it never dies, so the ride stops there.
class WinObjective : public IObjective {
public:
    engine::SceneEvent CharacterIsHere;
    bool AutoFinishGame = true;

    void IsOnThisArena() override;
    void FinishGame();

    static void Register(engine::Registry& registry);

private:
    // A finale wired to FinishGame can be completed from an earlier arena (a far flask filled by
    // long throws); the win then waits for the player to arrive instead of skipping the arenas between.
    bool arrived_ = false;
    bool finishWanted_ = false;
};

}
