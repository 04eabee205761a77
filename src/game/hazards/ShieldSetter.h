#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class Armor;

// Applies the saved "shields break" flag to a shield before its first frame.
class ShieldSetter : public engine::Component {
public:
    // The own shield when unset.
    engine::Ref<Armor> armor;

    void Start() override;

    static void Register(engine::Registry& registry);
};

}
