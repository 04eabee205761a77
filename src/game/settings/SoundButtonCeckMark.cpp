/*
 * Flips the stored sound setting on each press and shows the check mark to match. The mark is
 * drawn from the stored value, not from a copy kept here.
 */
#include "game/settings/SoundButtonCeckMark.h"

#include "game/persistence/GamePrefs.h"
#include "game/settings/SettingsToggle.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void SoundButtonCeckMark::Start()
{
    Refresh();
    BindSettingsToggle(*this, [this] { Click(); });
}

void SoundButtonCeckMark::Click()
{
    SaveSettingChange([] { GamePrefs::SetSound(!GamePrefs::GetSound()); });
    // Runs after the change is stored; earlier it would show the old state.
    Refresh();
}

void SoundButtonCeckMark::Refresh()
{
    if (CeckMark)
        CeckMark->SetActive(GamePrefs::GetSound());
}

void SoundButtonCeckMark::Register(engine::Registry& registry)
{
    registry.Component<SoundButtonCeckMark>("SoundButtonCeckMark")
        .Field("CeckMark", &SoundButtonCeckMark::CeckMark)
        .Method("Click", &SoundButtonCeckMark::Click)
        .Method("Refresh", &SoundButtonCeckMark::Refresh);
}

}
