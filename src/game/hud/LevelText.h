#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Text;
}

namespace game {

// The number of the level being played, counted from 1, as the HUD and start screen show it.
class LevelText : public engine::Component {
public:
    // The label on the same object when not set.
    engine::Ref<engine::Text> Leveltxt;

    void Start() override;

    static void Register(engine::Registry& registry);
};

}
