/*
 * Swaps one image between two sprites to mirror the saved vibration setting. Click saves the
 * inverse of the stored value and Refresh reads it again, so the picture follows the preference
 * and not a local flag.
 */
#include "game/settings/VibrationButton.h"

#include "game/persistence/GamePrefs.h"
#include "game/settings/SettingsToggle.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Image.h"

namespace game {

void VibrationButton::Start()
{
    Refresh();
    BindSettingsToggle(*this, [this] { Click(); });
}

void VibrationButton::Click()
{
    SaveSettingChange([] { GamePrefs::SetVibrate(!GamePrefs::GetVibrate()); });
    Refresh();
}

void VibrationButton::Refresh()
{
    // Only the picture depends on img; with none assigned, Click still flips the setting.
    if (img)
        img->Sprite = GamePrefs::GetVibrate() ? OnSprite : OffSprtie;
}

void VibrationButton::Register(engine::Registry& registry)
{
    registry.Component<VibrationButton>("VibrationButton")
        .Field("img", &VibrationButton::img)
        .Field("OnSprite", &VibrationButton::OnSprite)
        .Field("OffSprtie", &VibrationButton::OffSprtie)
        .Method("Click", &VibrationButton::Click)
        .Method("Refresh", &VibrationButton::Refresh);
}

}
