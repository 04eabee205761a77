/*
 * Waits for the level manager's load notice and, when the saved level qualifies, builds the
 * roulette from its template. SetIfNeeded decides whether to show it and whether it is free;
 * InstanciateObj builds it and switches it to free mode.
 */
#include "game/offers/PowerUpUIStarted.h"

#include <algorithm>

#include "game/flow/LevelManager.h"
#include "game/offers/PowerUpUIBase.h"
#include "game/persistence/GamePrefs.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"

namespace game {

void PowerUpUIStarted::Start()
{
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLoaded.AddListener(*this, [this] { SetIfNeeded(); });
}

void PowerUpUIStarted::SetIfNeeded()
{
    const int level = GamePrefs::GetCurrentLevel();
    const bool newLevels = GamePrefs::GetUseNewLvl();
    // Comes before the other tests, so it overrides them: saved level 2, the default FreeLevel,
    // gets no roulette when either flag holds, and saved level 1 gets none when GetUseNewLvl does.
    if ((level == 2 && (GamePrefs::GetCanShowInMidPW() || newLevels)) || (level == 1 && newLevels))
        return;
    const bool listed = std::find(NeededToSetAtLevel.begin(), NeededToSetAtLevel.end(), level) != NeededToSetAtLevel.end();
    if (!listed && level != FreeLevel)
        return;
    // A level that is both listed and equal to FreeLevel gets the free roulette.
    InstanciateObj(level == FreeLevel);
}

PowerUpUIBase* PowerUpUIStarted::InstanciateObj(bool IsFree)
{
    engine::GameObject* screen = UIPrefab.Empty() ? nullptr : engine::Assets().Instantiate(UIPrefab);
    PowerUpUIBase* roulette = screen ? screen->GetComponent<PowerUpUIBase>() : nullptr;
    if (!roulette) {
        engine::Log::Warning("PowerUpUIStarted: '" + UIPrefab.Key + "' makes no PowerUpUIBase");
        if (screen)
            GetEngine().Destroy(*screen);
        return nullptr;
    }
    if (IsFree) {
        // The flag makes PlayChose stop on SelectedFree, while SetFree swaps the buttons at once.
        roulette->ItIsFree = true;
        roulette->SetFree();
    }
    return roulette;
}

void PowerUpUIStarted::Register(engine::Registry& registry)
{
    registry.Component<PowerUpUIStarted>("PowerUpUIStarted")
        .Field("NeededToSetAtLevel", &PowerUpUIStarted::NeededToSetAtLevel)
        .Field("FreeLevel", &PowerUpUIStarted::FreeLevel)
        .Field("UIPrefab", &PowerUpUIStarted::UIPrefab)
        .Method("SetIfNeeded", &PowerUpUIStarted::SetIfNeeded);
}

}
