#pragma once
#include "game/enemies/CharacterPartController.h"

namespace game {

// A part that carries explosives: its health drops almost at once and its burst plays the dynamite feedback.
class CharacterPartControllerTNT : public CharacterPartController {
public:
    engine::Sequence DelayDayDamage(float damage) override;
    void PrepareForDead() override;

    static void Register(engine::Registry& registry);
};

}
