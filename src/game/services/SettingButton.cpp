/*
 * Hooks the click of the button on the same object and creates one of two settings screens, asking
 * the SDK front at each press.
 */
#include "game/services/SettingButton.h"

#include "game/services/SdkFront.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Button.h"

namespace game {

void SettingButton::Start()
{
    if (engine::Button* button = GetComponent<engine::Button>())
        button->OnClick.AddListener(*this, [this] { ClickButton(); });
}

// Without an SDK PrivacySettingsNeeded is false, so USAPrefab is the one opened.
void SettingButton::ClickButton() { engine::Assets().Instantiate(SdkFront::PrivacySettingsNeeded() ? EUPrefab : USAPrefab); }

void SettingButton::Register(engine::Registry& registry)
{
    registry.Component<SettingButton>("SettingButton")
        .Field("EUPrefab", &SettingButton::EUPrefab)
        .Field("USAPrefab", &SettingButton::USAPrefab)
        .Method("ClickButton", &SettingButton::ClickButton);
}

}
