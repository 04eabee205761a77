#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// A vibration toggle of the settings screen: a press flips the saved vibration setting (and the
// haptics); the check mark shows while vibration is on.
class VibrateButtonCeckMark : public engine::Component {
public:
    engine::Ref<engine::GameObject> CeckMark;

    void Start() override;
    void Click();
    void Refresh();

    static void Register(engine::Registry& registry);
};

}
