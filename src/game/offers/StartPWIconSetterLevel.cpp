/*
 * Once a level has loaded, this looks the saved level number up in StartedLevel and switches the
 * start screen's icon on if a record matches. The matching record's power-up goes to the icon,
 * which handles the click itself. A failed check leaves the icon as it was, since nothing here
 * switches it off.
 */
#include "game/offers/StartPWIconSetterLevel.h"

#include <algorithm>

#include "game/flow/LevelManager.h"
#include "game/offers/StartPWIconClicker.h"
#include "game/persistence/GamePrefs.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void StartPWIconSetterLevel::Start()
{
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLoaded.AddListener(*this, [this] { CeckToEnable(); });
}

void StartPWIconSetterLevel::CeckToEnable()
{
    if (!GamePrefs::GetUseRVPWIcon() || !IconClicker)
        return;
    const int level = GamePrefs::GetCurrentLevel();
    // The first match wins: of two records for level 5, the second is never reached.
    const auto entry = std::find_if(StartedLevel.begin(), StartedLevel.end(),
                                    [level](const DataStart& data) { return data.index == level; });
    if (entry == StartedLevel.end() || !entry->Skins)
        return;
    IconClicker->Object().SetActive(true);
    // SetData takes no power-up argument, so SkinData has to be in place before the call.
    IconClicker->SkinData = entry->Skins;
    IconClicker->SetData();
}

void StartPWIconSetterLevel::Register(engine::Registry& registry)
{
    registry.Record<DataStart>("StartPWIconSetterLevel.DataStart")
        .Field("index", &DataStart::index)
        .Field("Skins", &DataStart::Skins);
    registry.Component<StartPWIconSetterLevel>("StartPWIconSetterLevel")
        .Field("StartedLevel", &StartPWIconSetterLevel::StartedLevel)
        .Field("IconClicker", &StartPWIconSetterLevel::IconClicker)
        .Method("CeckToEnable", &StartPWIconSetterLevel::CeckToEnable);
}

}
