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
};

}
