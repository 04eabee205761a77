/*
 * Shared plumbing for the settings buttons: click binding and the keeping of a change.
 */
#include "game/settings/SettingsToggle.h"

#include "game/settings/SoundVibrationSetter.h"
#include "platform/core/Component.h"
#include "platform/device/DevicePrefs.h"
#include "platform/ui/Button.h"

namespace game {

void BindSettingsToggle(engine::Component& owner, std::function<void()> click)
{
    if (engine::Button* button = owner.GetComponent<engine::Button>())
        button->OnClick.AddListener(owner, std::move(click));
}

void SaveSettingChange(const std::function<void()>& change)
{
    // The change must come first, since Apply and Save act on what it has stored.
    change();
    SoundVibrationSetter::Apply();
    engine::DevicePrefs::Save();
}

}
