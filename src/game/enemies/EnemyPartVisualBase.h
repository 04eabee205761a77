#pragma once
#include "platform/core/Component.h"

namespace game {

// The look of one body part's damage: told how much of its visual health is lost, and when it bursts.
class EnemyPartVisualBase : public engine::Component {
public:
    // Amunt: 0 unhurt, 1 when the visual health is empty, above 1 when over-damaged.
    virtual void WasDamaged(float Amunt) {}
    virtual void Dead();

    static void Register(engine::Registry& registry);
};

}
