#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// The settings screen's close button: removes the screen.
class SettingCloseButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> UI;

    void Start() override;
    void ClickButton();

    static void Register(engine::Registry& registry);
};

}
