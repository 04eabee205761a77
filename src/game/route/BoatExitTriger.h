#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class Boat;

// Where a boat ride ends: the first boat to enter is left behind in the water, once.
class BoatExitTriger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void Set(Boat& controller);

    bool IsUsed() const { return Used_; }

    static void Register(engine::Registry& registry);

private:
    bool Used_ = false;
};

}
