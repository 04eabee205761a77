#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class SyringaSkinData;

// A level's request for the mid-level power-up pop-up, bound to one of its scene events. It opens
// only where the test group allows mid-level offers and an advert is ready to pay for it.
class InMidGamePowerUpShower : public engine::Component {
public:
    // The record to offer; none offers the pop-up's own.
    engine::Ref<SyringaSkinData> data;

    void Show();

    static void Register(engine::Registry& registry);
};

}
