#pragma once
#include "game/route/IObjective.h"

namespace game {

// Switches the weapon on arrival, then lets its arena finish at once.
class SetSkinObjective : public IObjective {
public:
    void IsOnThisArena() override;

    static void Register(engine::Registry& registry);
};

}
