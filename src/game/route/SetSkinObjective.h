#pragma once
#include "game/route/IObjective.h"
#include "platform/core/Ref.h"

namespace game {

class SyringaSkinData;

// Switches the weapon on arrival (a power-up stop of a level, say), then lets its arena finish at
// once; once only: a later arrival neither switches again nor finishes again.
class SetSkinObjective : public IObjective {
public:
    engine::Ref<SyringaSkinData> Skin;

    void IsOnThisArena() override;

    static void Register(engine::Registry& registry);
};

}
