#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Text;
}

namespace game {

// The win screen's title. The win has already advanced the saved level, so the saved number
// names the level just completed counted from 1.
class NewLevelText : public engine::Component {
public:
    engine::Ref<engine::Text> texts;

    void Start() override;

    static void Register(engine::Registry& registry);
};

}
