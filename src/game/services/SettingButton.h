#pragma once
#include "platform/core/Component.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

// The settings button: opens the settings screen that fits the player's privacy region, the one
// with the privacy-settings entry where the SDK says it is needed.
class SettingButton : public engine::Component {
public:
    engine::TemplateKey EUPrefab;
    engine::TemplateKey USAPrefab;

    void Start() override;
    void ClickButton();

    static void Register(engine::Registry& registry);
};

}
