#pragma once
#include "game/powerups/FusedPowerUp.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// The dynamite dart: blows up with the one blast 1 s after it injects something, or 10 s after the
// throw if it never does; its blast always damages what takes damage.
class TntPowerUp : public FusedPowerUp {
public:
    engine::Ref<engine::GameObject> Particles;
    bool FeedbackTextInformation = true;

    void Babum() override;

    static void Register(engine::Registry& registry);
};

}
