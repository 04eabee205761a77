#pragma once
#include "game/powerups/FusedPowerUp.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// The rocket dart: on the same fuses as the dynamite dart it releases a rocket-strike group, whose
// explosion objects each blow up a moment after they appear.
class RocketPowerUp : public FusedPowerUp {
public:
    // The strike group, inactive under the dart until it goes off.
    engine::Ref<engine::GameObject> RocketPlayable;

    void Babum() override;

    static void Register(engine::Registry& registry);
};

}
