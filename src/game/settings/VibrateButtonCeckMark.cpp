/*
 * Keeps a check mark in step with the saved vibration setting. Start draws the mark before binding
 * the press, and each Click saves the flipped value, then has Refresh read it back, so no copy of
 * the setting is held here.
 */
#include "game/settings/VibrateButtonCeckMark.h"

#include "game/persistence/GamePrefs.h"
#include "game/settings/SettingsToggle.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void VibrateButtonCeckMark::Start()
{
    Refresh();
    BindSettingsToggle(*this, [this] { Click(); });
}

void VibrateButtonCeckMark::Click()
{
    SaveSettingChange([] { GamePrefs::SetVibrate(!GamePrefs::GetVibrate()); });
    Refresh();
}

void VibrateButtonCeckMark::Refresh()
{
    // The mark is optional: without it, a press still changes the setting.
    if (CeckMark)
        CeckMark->SetActive(GamePrefs::GetVibrate());
}

void VibrateButtonCeckMark::Register(engine::Registry& registry)
{
    registry.Component<VibrateButtonCeckMark>("VibrateButtonCeckMark")
        .Field("CeckMark", &VibrateButtonCeckMark::CeckMark)
        .Method("Click", &VibrateButtonCeckMark::Click)
        .Method("Refresh", &VibrateButtonCeckMark::Refresh);
}

}
