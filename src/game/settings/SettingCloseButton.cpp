/*
 * Binds the click through the shared settings helper and destroys the object set in UI.
 */
#include "game/settings/SettingCloseButton.h"

#include "game/settings/SettingsToggle.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {

void SettingCloseButton::Start() { BindSettingsToggle(*this, [this] { ClickButton(); }); }

void SettingCloseButton::ClickButton()
{
    // The reference is tested first, so a button with no screen assigned does nothing when
    // pressed.
    if (UI)
        GetEngine().Destroy(*UI);
}

void SettingCloseButton::Register(engine::Registry& registry)
{
    registry.Component<SettingCloseButton>("SettingCloseButton")
        .Field("UI", &SettingCloseButton::UI)
        .Method("ClickButton", &SettingCloseButton::ClickButton);
}

}
