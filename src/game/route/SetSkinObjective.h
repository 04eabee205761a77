#pragma once
#include "game/route/IObjective.h"
#include "platform/core/Ref.h"

namespace game {

class SyringaSkinData;

// Switches the weapon to its record on arrival, then lets its arena finish at once (once: a later
// arrival neither switches again nor finishes again).
class SetSkinObjective : public IObjective {
public:
    engine::Ref<SyringaSkinData> Skin;

    void IsOnThisArena() override;

    static void Register(engine::Registry& registry);
};

}
