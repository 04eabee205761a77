#pragma once
#include <string>

#include "platform/core/Notification.h"

namespace game {

// Every saved value of the game by name, each through the tamper-evident store, with its default.
class GamePrefs {
public:
    // Raised with the coin total the counter shows after every successful coin change and every
    // coin that lands.
    static engine::Notification<int>& OnCoinsRefresgEvent();

    static int GetCoins();
    // The coins the preference file on disk holds (what a restart would find).
    static int GetSavedCoins();
    static int IncreaseCoins(int count);
    // Negative on failure (not enough coins): nothing changes then.
    static int DecreaseCoins(int count);
    static bool CheckEnoughCoins(int decrease);
    // A payout is saved whole, once, when it starts (a kill mid-flight loses none of it); its coins
    // then land on the counter one by one through LandCoins, which never saves.
    static void BeginPayout(int amount);
    static void LandCoins(int count);
    // The balance less what is still flying to the counter: what coin labels show.
    static int GetShownCoins();
    static int GetTotalCoins();
    static void AddTotalCoins(int add);

    static int GetCurrentLevel();
    static void SetCurrentLevel(int levelIndex);
    static void SetStarted();
    static bool IsRetray();
    static bool IsFirstTime();
    static void SetNotFirstTime();

    static int GetCurentSkin();
    static void SetCurentSkin(int number);
    static int GetCurentPowerUp();
    static void SetPowerUp(int index);
    static void ResetPowerUp();
    static int GetCurentWatchedSkin(int id);
    static void AddCurentWatchedSkin(int id);

    static int GetHeadshoots();
    static void AddHeadshoots();
    static bool GetSound();
    static void SetSound(bool value);
    static bool GetVibrate();
    static void SetVibrate(bool value);

    static bool GetCanDestroyShield();
    static void SetCanDestroyShield(bool value);
    static bool GetCanMoveShield();
    static void SetCanMoveShield(bool value);
    static bool GetCanShowInMidPW();
    static void SetCanShowInMidPW(bool value);
    static bool GetUseNewLvl();
    static void SetUseNewLvl(bool value);
    static bool GetUseRVBalon();
    static void SetUseRVBalon(bool value);
    static bool GetUseRVPWIcon();
    static void SetUseRVPWIcon(bool value);
    static int GetSetedTestingGroup();
    static void SetSetedTestingGroup(int value);
    static std::string GetCurentGldGroup();
    static void SetCurentGldGroup(const std::string& value);
    static float GetMoveSpeed();
    static void SetMoveSpeed(float value);
    static bool IsVisibleText();
    static void SetIsVisibleText(bool value);
};

}
