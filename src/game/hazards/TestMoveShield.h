#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// Test buttons that store whether shield bearers may move.
class TestMoveShield : public engine::Component {
public:
    void SetMove();
    void DisableMove();

    static void Register(engine::Registry& registry);
};

}
