/*
 * Checks the saved player values: their defaults, the keys they are stored under, the coin rules
 * and what survives a restart or a damaged save. GamePrefs is used through static calls, but the
 * state behind them goes with the engine, so a new TestEngine starts without the old one's coin
 * listeners. Launch points an engine at a folder, and two launches in turn on one folder act as a
 * restart. Some tests edit, cut or copy prefs.json between launches to see what the next start
 * reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/persistence/GamePrefs.h"
#include "platform/core/Log.h"
#include "platform/device/DevicePrefs.h"
#include "support/TestEngine.h"

using game::GamePrefs;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

// One start of the game on a given folder. The engine member is built before the constructor's
// body runs, and the folder is set before a test makes its first GamePrefs call; leaving the scope
// ends the run.
struct Launch {
    explicit Launch(const TempFolder& folder) { test.engine.Statics<engine::Environment>().DataDir = folder.Path(); }
    TestEngine test;
};

}

TEST(GamePrefs, AFreshInstallReadsEveryDefault)
{
    TestEngine test;
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
    EXPECT_EQ(GamePrefs::GetTotalCoins(), 0);
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 0);
    EXPECT_EQ(GamePrefs::GetCurentSkin(), -1);
    // An unset power-up reads as -10 and not 0, as 0 is a card the roulette can stop on.
    EXPECT_EQ(GamePrefs::GetCurentPowerUp(), -10);
    EXPECT_EQ(GamePrefs::GetCurentWatchedSkin(3), 0);
    EXPECT_EQ(GamePrefs::GetHeadshoots(), 0);
    EXPECT_TRUE(GamePrefs::IsFirstTime());
    EXPECT_TRUE(GamePrefs::GetSound());
    EXPECT_TRUE(GamePrefs::GetVibrate());
    EXPECT_TRUE(GamePrefs::GetCanDestroyShield());
    EXPECT_FALSE(GamePrefs::GetCanMoveShield());
    EXPECT_FALSE(GamePrefs::GetCanShowInMidPW());
    EXPECT_FALSE(GamePrefs::GetUseNewLvl());
    EXPECT_FALSE(GamePrefs::GetUseRVBalon());
    EXPECT_FALSE(GamePrefs::GetUseRVPWIcon());
    EXPECT_FALSE(GamePrefs::IsVisibleText());
    EXPECT_EQ(GamePrefs::GetSetedTestingGroup(), -1);
    EXPECT_EQ(GamePrefs::GetCurentGldGroup(), "A");
    EXPECT_EQ(GamePrefs::GetMoveSpeed(), 15.0f);
    EXPECT_FALSE(GamePrefs::IsRetray());
}

TEST(GamePrefs, SavedUnderTheKeysOfTheTable)
{
    TestEngine test;
    GamePrefs::IncreaseCoins(1);
    GamePrefs::SetCurrentLevel(2);
    GamePrefs::SetStarted();
    GamePrefs::SetNotFirstTime();
    GamePrefs::SetSound(false);
    GamePrefs::SetVibrate(false);
    GamePrefs::SetCurentSkin(4);
    GamePrefs::SetPowerUp(5);
    GamePrefs::AddCurentWatchedSkin(12);
    GamePrefs::AddHeadshoots();
    GamePrefs::SetCanDestroyShield(false);
    GamePrefs::SetCanMoveShield(true);
    GamePrefs::SetCanShowInMidPW(true);
    GamePrefs::SetUseNewLvl(true);
    GamePrefs::SetUseRVBalon(true);
    GamePrefs::SetUseRVPWIcon(true);
    GamePrefs::SetSetedTestingGroup(2);
    GamePrefs::SetCurentGldGroup("C");
    GamePrefs::SetMoveSpeed(25.0f);
    GamePrefs::SetIsVisibleText(true);
    for (const char* key : {"coins", "TotalCoin", "current_level", "OpenedLevel", "FirstTime", "Sound", "Vibrate",
                            "CurentCharacterSkin", "PowerUpEnabled", "CurentWatchedAdsSkin12", "HeadshootCount",
                            "CanDestroyShield", "CanMoveShield", "CanShowInMidPw", "CanUseNewLvl", "UseBalonRV",
                            "UseRVPWIcon", "TestingGroupValue", "CurentGLDGroup", "MoveSpeed", "IsVisibleText"}) {
        EXPECT_TRUE(engine::DevicePrefs::HasKey(key)) << key;
        // Each listed key has a companion key beside it; a later test changes a value without its
        // companion and gets the default back.
        EXPECT_TRUE(engine::DevicePrefs::HasKey(std::string(key) + "_encryption_check")) << key;
    }
    // Flags are stored as 0 and 1, and the fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::DevicePrefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(engine::DevicePrefs::GetInt("CanMoveShield", -1), 1);
    EXPECT_EQ(GamePrefs::GetMoveSpeed(), 25.0f);
    EXPECT_EQ(GamePrefs::GetCurentGldGroup(), "C");
}

TEST(GamePrefs, CoinChangesNotifySaveAndCountTheTotal)
{
    TempFolder folder;
    Launch run(folder);
    std::vector<int> heard;
    // Listeners are given the new balance, not the change: 100 and then 150 for additions of 100
    // and 50.
    GamePrefs::OnCoinsRefresgEvent().Add([&](int total) { heard.push_back(total); });
    GamePrefs::IncreaseCoins(100);
    EXPECT_EQ(GamePrefs::IncreaseCoins(50), 150);
    EXPECT_EQ(heard, (std::vector<int>{100, 150}));
    EXPECT_EQ(GamePrefs::GetTotalCoins(), 150);
    // The save on disk already holds the new balance.
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json"))["ints"]["coins"], 150);

    engine::LogCapture log;
    // Spending more than the balance returns what would be left, 150 - 200 = -50, but leaves the
    // balance at 150 and tells no listener.
    EXPECT_EQ(GamePrefs::DecreaseCoins(200), -50);
    EXPECT_TRUE(log.Contains("Decrease fail, new value is -50"));
    EXPECT_EQ(GamePrefs::GetCoins(), 150);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(GamePrefs::CheckEnoughCoins(151));
    EXPECT_TRUE(GamePrefs::CheckEnoughCoins(150));

    // Spending the exact balance is allowed. The total counts coins earned, so it stays at 150
    // while the balance falls to 0.
    EXPECT_EQ(GamePrefs::DecreaseCoins(150), 0);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_EQ(GamePrefs::GetTotalCoins(), 150);
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json"))["ints"]["coins"], 0);
}

TEST(GamePrefs, ANewEngineStartsWithNoCoinListeners)
{
    {
        TestEngine test;
        GamePrefs::OnCoinsRefresgEvent().Add([](int) {});
        EXPECT_EQ(GamePrefs::OnCoinsRefresgEvent().Count(), 1u);
    }
    TestEngine test;
    EXPECT_EQ(GamePrefs::OnCoinsRefresgEvent().Count(), 0u);
}

TEST(GamePrefs, WatchedAdvertCountsAreKeptPerSkin)
{
    TestEngine test;
    GamePrefs::AddCurentWatchedSkin(3);
    GamePrefs::AddCurentWatchedSkin(3);
    GamePrefs::AddCurentWatchedSkin(1);
    EXPECT_EQ(GamePrefs::GetCurentWatchedSkin(3), 2);
    EXPECT_EQ(GamePrefs::GetCurentWatchedSkin(12), 0);
    EXPECT_EQ(GamePrefs::GetCurentWatchedSkin(1), 1);
}

TEST(GamePrefs, ALevelStartedAgainBeforeAWinIsARetry)
{
    TestEngine test;
    engine::LogCapture log;
    EXPECT_FALSE(GamePrefs::IsRetray());
    // SetStarted marks the current level as begun, so it counts as a retry until the level moves
    // on, here from 0 to 1.
    GamePrefs::SetStarted();
    EXPECT_TRUE(GamePrefs::IsRetray());
    GamePrefs::SetCurrentLevel(GamePrefs::GetCurrentLevel() + 1);
    EXPECT_TRUE(log.Contains("setedLevel1"));
    EXPECT_FALSE(GamePrefs::IsRetray());
}

TEST(GamePrefs, ProgressSurvivesARestartAndAHandEditReadsAsTheDefault)
{
    TempFolder folder;
    {
        Launch run(folder);
        GamePrefs::IncreaseCoins(150);
        GamePrefs::SetCurrentLevel(6);
    }
    {
        Launch run(folder);
        EXPECT_EQ(GamePrefs::GetCoins(), 150);
        EXPECT_EQ(GamePrefs::GetCurrentLevel(), 6);
    }
    nlohmann::json saved = nlohmann::json::parse(folder.Read("prefs.json"));
    // Only the number changes, not its companion key, so the two no longer match and the coins
    // read as 0. The level has its own pair and still reads 6.
    saved["ints"]["coins"] = 99999;
    folder.Write("prefs.json", saved.dump());
    // With the backup left in place, the true balance could come back from it and hide the result
    // under test.
    std::filesystem::remove(folder.Path() / "prefs.json.bak");
    Launch run(folder);
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 6);
}

TEST(GamePrefs, ATruncatedSaveLosesNothingSilently)
{
    TempFolder folder;
    {
        Launch run(folder);
        GamePrefs::IncreaseCoins(100);
        GamePrefs::IncreaseCoins(20);  // the backup now holds 100
    }
    const std::string full = folder.Read("prefs.json");
    // Forty characters end in the middle of the JSON, so it cannot be parsed and the next launch
    // falls back to the backup, which is one save behind: 100 instead of 120.
    folder.Write("prefs.json", full.substr(0, 40));
    engine::LogCapture log;
    Launch run(folder);
    EXPECT_EQ(GamePrefs::GetCoins(), 100);
    EXPECT_EQ(log.Count("prefs.json.bad"), 1);
    EXPECT_EQ(folder.Read("prefs.json.bad"), full.substr(0, 40));
}

namespace {

// What a process killed at this moment leaves behind: the saved file as it is on disk now.
void CopySavedFile(const TempFolder& from, const TempFolder& to)
{
    // If nothing has been saved, nothing is copied, and the test then fails on its values and not
    // on an exception from copy_file.
    if (std::filesystem::exists(from.Path() / "prefs.json"))
        std::filesystem::copy_file(from.Path() / "prefs.json", to.Path() / "prefs.json");
}

}

TEST(GamePrefs, TheLevelAdvanceAndWatchedAdvertsReachTheDiskWhenTheyChange)
{
    TempFolder folder;
    TempFolder killed;
    {
        Launch run(folder);
        GamePrefs::SetCurrentLevel(3);
        GamePrefs::AddCurentWatchedSkin(1005);
        // Copied while the first run is still alive, so a save made only at shutdown would be
        // missing from the copy.
        CopySavedFile(folder, killed);
    }
    Launch run(killed);
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 3);
    EXPECT_EQ(GamePrefs::GetCurentWatchedSkin(1005), 1);
}

TEST(GamePrefs, CoinsRefuseNegativeAmountsAndSaturateInsteadOfOverflowing)
{
    TestEngine test;
    GamePrefs::IncreaseCoins(100);
    int notices = 0;
    GamePrefs::OnCoinsRefresgEvent().Add([&](int) { ++notices; });
    engine::LogCapture log;
    EXPECT_EQ(GamePrefs::IncreaseCoins(-30), 100);
    EXPECT_EQ(GamePrefs::DecreaseCoins(-30), 100) << "a negative decrease must not pay";
    EXPECT_EQ(GamePrefs::GetCoins(), 100);
    EXPECT_EQ(GamePrefs::GetTotalCoins(), 100);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(log.Count("refused a negative amount"), 2);

    constexpr int most = std::numeric_limits<int>::max();
    // The balance of 100 plus the largest int does not fit in an int, so the coins must stop at a
    // ceiling; adding 5 more there changes nothing.
    const int top = GamePrefs::IncreaseCoins(most);
    EXPECT_GT(top, 100) << "held at the ceiling, not wrapped below zero";
    EXPECT_EQ(GamePrefs::GetCoins(), top);
    EXPECT_EQ(GamePrefs::GetTotalCoins(), top);
    EXPECT_EQ(GamePrefs::IncreaseCoins(5), top);
    EXPECT_TRUE(GamePrefs::CheckEnoughCoins(top));
    // The ceiling lies below the largest int, so even a full balance does not meet this price.
    EXPECT_FALSE(GamePrefs::CheckEnoughCoins(most));
    EXPECT_EQ(GamePrefs::DecreaseCoins(top), 0);
}

TEST(GamePrefs, TheSavedMoveSpeedReadsBackOnlyWhenItIsASaneSpeed)
{
    TestEngine test;
    struct Case {
        float stored;
        float read;
    };
    // Speeds of 30 and 0.5 read back as stored; 0, -5 and 1e9 are outside the accepted range and
    // read as the default of 15.
    for (const Case& each : std::vector<Case>{{30.0f, 30.0f}, {0.5f, 0.5f}, {0.0f, 15.0f}, {-5.0f, 15.0f}, {1e9f, 15.0f}}) {
        GamePrefs::SetMoveSpeed(each.stored);
        EXPECT_EQ(GamePrefs::GetMoveSpeed(), each.read) << "stored " << each.stored;
    }
}
