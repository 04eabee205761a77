#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Image;
class Registry;
}

namespace game {

// One card of the power-up roulette: a highlight that fades in and out, a shrink for the cards
// that lost and a "Selected" flourish for the one that won.
class PowerUpUIItem : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Image> Frame;

    void EnableFrame(bool enable);
    void DisableGm();
    void SetSelected();

    static void Register(engine::Registry& registry);
};

}
