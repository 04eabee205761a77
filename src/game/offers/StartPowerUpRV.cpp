/*
 * Once a level has loaded, this decides whether a power-up pop-up is due and opens it either free
 * or for an advert. The start screen's hint is hidden before the pop-up opens and comes back
 * through the close callback, or at once when no advert is ready. Each hiding therefore needs its
 * matching restore on whichever path is taken.
 */
#include "game/offers/StartPowerUpRV.h"

#include <algorithm>

#include "game/flow/LevelManager.h"
#include "game/offers/AucsiliarUICaller.h"
#include "game/persistence/GamePrefs.h"
#include "game/services/SdkFront.h"
#include "game/settings/StartUITutorialDisable.h"
#include "game/shooting/SyringaSkinData.h"
#include "platform/reflect/Registry.h"

namespace game {

void StartPowerUpRV::Start()
{
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLoaded.AddListener(*this, [this] { CeckToEnable(); });
}

InMidGamePowerUpPupUpUI* StartPowerUpRV::CeckToEnable()
{
    const int level = GamePrefs::GetCurrentLevel();
    const bool midLevelOffers = GamePrefs::GetCanShowInMidPW();
    // Level 2 gets through without the saved flag, but it still needs a record in the list.
    if (level != 2 && !midLevelOffers)
        return nullptr;
    const auto entry = std::find_if(StartedLevel.begin(), StartedLevel.end(),
                                    [level](const DataStart& data) { return data.index == level; });
    AucsiliarUICaller* caller = AucsiliarUICaller::Instance();
    // These tests come before the hint is hidden, so returning here needs no restore.
    if (entry == StartedLevel.end() || !entry->Skins || !caller)
        return nullptr;
    DisableStartUI();
    const engine::Ref<StartPowerUpRV> self(this);
    // The pop-up may close after this component is gone, so the callback goes through a Ref and
    // checks it instead of capturing this.
    CloseEvents closed = [self] {
        if (StartPowerUpRV* offers = self.Get())
            offers->EnableBackStartUI();
    };
    // The flag overrides IsFree: a free record on level 2 opens free with the flag off, but takes
    // the advert route with it on. The free route comes before the advert check because it needs
    // no advert ready.
    if (entry->IsFree && !midLevelOffers)
        return caller->ShowInMidGamePowerUpFree(*entry->Skins, std::move(closed));
    if (!SdkFront::IsRewardedReady()) {
        // Nothing opens, so nothing would ever give the start screen its hint back.
        EnableBackStartUI();
        return nullptr;
    }
    return caller->ShowInMidGamePowerUp(*entry->Skins, std::move(closed));
}

void StartPowerUpRV::DisableStartUI()
{
    if (StartUITutorialDisable* hint = StartUITutorialDisable::Instance())
        hint->OpenedUI();
}

void StartPowerUpRV::EnableBackStartUI()
{
    if (StartUITutorialDisable* hint = StartUITutorialDisable::Instance())
        hint->TrayToEnable();
}

void StartPowerUpRV::Register(engine::Registry& registry)
{
    registry.Record<DataStart>("StartPowerUpRV.DataStart")
        .Field("index", &DataStart::index)
        .Field("Skins", &DataStart::Skins)
        .Field("IsFree", &DataStart::IsFree);
    registry.Component<StartPowerUpRV>("StartPowerUpRV")
        .Field("StartedLevel", &StartPowerUpRV::StartedLevel)
        .Method("CeckToEnable", &StartPowerUpRV::CeckToEnableByName)
        .Method("DisableStartUI", &StartPowerUpRV::DisableStartUI)
        .Method("EnableBackStartUI", &StartPowerUpRV::EnableBackStartUI);
}

}
