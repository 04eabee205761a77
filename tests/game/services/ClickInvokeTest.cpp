/*
 * Drives the analytics front through level, shop and advert calls and compares the JSON lines it
 * leaves in analytics.jsonl with expected ones. The fixture points the engine's data folder at a
 * temporary folder, a test sets the saved preferences and then creates the front, and the log is
 * read back from disk. Saved levels count from zero while logged missions count from one, so a
 * saved level of 4 appears as mission 5. The later tests reach the front through components that
 * log when they are shown or pressed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/flow/LevelManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/services/AdNotReadyClicked.h"
#include "game/services/ClickInvoke.h"
#include "game/services/ImpresionSents.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

using game::ClickInvoke;
using game::GamePrefs;
using nlohmann::ordered_json;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

class ClickInvokeTest : public ::testing::Test {
protected:
    // The folder is set here so that it is in place before a test body creates anything that logs.
    ClickInvokeTest() { test.engine.Statics<engine::Environment>().DataDir = folder.Path(); }

    ClickInvoke& CreateFront()
    {
        ClickInvoke& front = test.engine.CreateObject("Analytics").AddComponent<ClickInvoke>();
        // One frame runs before the front is handed to the test.
        test.Frames(1);
        return front;
    }

    // Every analytics line written so far, without the time stamps.
    std::vector<ordered_json> Lines() const
    {
        std::vector<ordered_json> lines;
        // If nothing has been logged and the file does not exist, the loop reads nothing and the
        // result is empty.
        std::ifstream file(folder.Path() / "analytics.jsonl");
        for (std::string text; std::getline(file, text);) {
            // The ordered type keeps keys as written, so comparing two lines also compares the
            // order of their keys.
            ordered_json line = ordered_json::parse(text);
            // Both clock values change from run to run and would defeat an exact comparison.
            line.erase("time");
            line.erase("realtime");
            lines.push_back(line);
        }
        return lines;
    }

    // Declared before the engine, so it is destroyed after it and the data folder outlives the
    // engine's shutdown.
    TempFolder folder;
    TestEngine test;
};

// A null numberName leaves the number out of the line's top level; missionFailed and
// missionComplete carry it as missionID inside params instead.
ordered_json Mission(const char* type, const char* numberName, int number, ordered_json params)
{
    ordered_json line = {{"type", type}};
    if (numberName)
        line[numberName] = number;
    line["params"] = params;
    return line;
}

ordered_json Event(const char* name, ordered_json params)
{
    return {{"type", "event"}, {"name", name}, {"target", 4}, {"params", params}, {"flags", {false, false}}};
}

}

TEST_F(ClickInvokeTest, TheFirstRunSendsLevelOneThenANewMission)
{
    game::LevelManager& levels = test.engine.CreateObject("Levels").AddComponent<game::LevelManager>();
    ClickInvoke& front = CreateFront();
    EXPECT_TRUE(GamePrefs::IsFirstTime());
    levels.OnLoaded.Invoke();  // the front listens to the level loader
    EXPECT_FALSE(GamePrefs::IsFirstTime());
    front.LevelStarted();
    const std::vector<ordered_json> expected = {
        Mission("levelUp", "level", 1, ordered_json::object()),
        Mission("missionStarted", "mission", 1, {{"missionStartedType", "new"}, {"CoinBalance", 0}}),
    };
    EXPECT_EQ(Lines(), expected);

    // A later run is not a first run.
    test.engine.Destroy(front.Object());
    // Lets the first front go before the next is created, since a second front beside a living one
    // removes itself.
    test.Frames(1);
    CreateFront();
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(ClickInvokeTest, RestartingALostLevelIsARetryAndTheNextLevelIsNew)
{
    // Clears the first-run state, so the log starts with missionStarted and not with levelUp.
    GamePrefs::SetNotFirstTime();
    GamePrefs::IncreaseCoins(30);
    ClickInvoke& front = CreateFront();
    front.LevelStarted();
    // The failure is what turns the next start of the same level into a retry; the 12.5 does not
    // appear in the logged line.
    front.LevelFilled(12.5f);
    front.LevelStarted();
    EXPECT_TRUE(front.IsRetry);
    // With 1 saved, LevelPassed logs levelUp for level 2 (1 + 1) but missionComplete for mission
    // 1, the one just won. Both still say retry; only the following start is new again.
    GamePrefs::SetCurrentLevel(1);  // the win advances the saved level first
    front.LevelPassed();
    front.LevelStarted();
    const std::vector<ordered_json> expected = {
        Mission("missionStarted", "mission", 1, {{"missionStartedType", "new"}, {"CoinBalance", 30}}),
        Mission("missionFailed", nullptr, 0, {{"missionID", 1}, {"CoinBalance", 30}}),
        Mission("missionStarted", "mission", 1, {{"missionStartedType", "retry"}, {"CoinBalance", 30}}),
        Mission("levelUp", "level", 2, {{"CoinBalance", 30}, {"missionStartedType", "retry"}}),
        Mission("missionComplete", nullptr, 0, {{"CoinBalance", 30}, {"missionStartedType", "retry"}, {"missionID", 1}}),
        Mission("missionStarted", "mission", 2, {{"missionStartedType", "new"}, {"CoinBalance", 30}}),
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(ClickInvokeTest, NamedEventsCarryTheirParametersInOrder)
{
    GamePrefs::SetNotFirstTime();
    GamePrefs::SetCurrentLevel(4);
    ClickInvoke& front = CreateFront();
    front.SendPlatformStarted("2");
    // Neither this call nor SendPlatformFinished adds a line, so the ten calls here give eight
    // lines.
    front.SendPlatformStarted("!");
    front.SendPlatformFinished("2");
    front.ShopActionEvent("Rare");
    front.ShopVisitEvent();
    front.RVClickedEvent("Revive", 1);
    // The optional last argument replaces the mission number: 4 is logged instead of the current
    // 5.
    front.RVClickedEvent("WinMultiplier", 0, 4);
    front.RVWatchedEvent("Revive");
    front.RVWatchedEvent("WinMultiplier", 4);
    front.RVImpresionEvent("PowerUp", 6);
    const std::vector<ordered_json> expected = {
        Event("PlatformStarted", {{"missionID", 5}, {"platformIndex", "2"}}),
        Event("shopAction", {{"lastMissionID", 5}, {"type", "Rare"}}),
        Event("shopVisit", {{"lastMissionID", 5}}),
        Event("rvClicked", {{"lastMissionID", 5}, {"adReady", 1}, {"location", "Revive"}}),
        Event("rvClicked", {{"lastMissionID", 4}, {"adReady", 0}, {"location", "WinMultiplier"}}),
        Event("rvWatched", {{"lastMissionID", 5}, {"location", "Revive"}}),
        Event("rvWatched", {{"lastMissionID", 4}, {"location", "WinMultiplier"}}),
        Event("rvImpression", {{"lastMissionID", 6}, {"adReady", false}, {"location", "PowerUp"}}),
    };
    const std::vector<ordered_json> lines = Lines();
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(lines.size(), expected.size());
    // Impressions write adReady as a boolean, clicks as an integer 0 or 1.
    EXPECT_TRUE(lines[7]["params"]["adReady"].is_boolean());
    EXPECT_TRUE(lines[3]["params"]["adReady"].is_number_integer());
}

TEST_F(ClickInvokeTest, ASecondFrontRemovesItsObject)
{
    ClickInvoke& first = CreateFront();
    engine::GameObject& second = test.engine.CreateObject("Second");
    second.AddComponent<ClickInvoke>();
    test.Frames(1);
    EXPECT_EQ(ClickInvoke::Instance(), &first);
    // Looked up by name because the whole object is removed, not just its extra component.
    EXPECT_EQ(test.engine.Find("Second"), nullptr);
}

TEST_F(ClickInvokeTest, ImpressionsAreLoggedOnceOrOnEveryShow)
{
    GamePrefs::SetNotFirstTime();
    GamePrefs::SetCurrentLevel(2);
    CreateFront();
    engine::GameObject& once = test.engine.CreateObject("Once");
    // Inactive while the component is added, so its fields are set before the first show.
    once.SetActive(false);
    auto& onceSent = once.AddComponent<game::ImpresionSents>();
    onceSent.Place = "StartRVPWIcon";
    onceSent.SentOneTimePerLevel = true;
    engine::GameObject& each = test.engine.CreateObject("Each");
    each.SetActive(false);
    auto& eachSent = each.AddComponent<game::ImpresionSents>();
    eachSent.Place = "Revive";
    // Shifts the logged mission: saved level 2 gives 2 + 1 - 1 = 2, while the unshifted one logs
    // 3.
    eachSent.LevelDiferences = -1;
    for (int shown = 0; shown < 2; ++shown) {
        once.SetActive(true);
        each.SetActive(true);
        test.Frames(1);
        once.SetActive(false);
        each.SetActive(false);
    }
    const std::vector<ordered_json> lines = Lines();
    // Four shows give three lines: Revive twice, StartRVPWIcon once. Revive comes first although
    // the other object is switched on first.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["params"]["location"], "Revive");
    EXPECT_EQ(lines[0]["params"]["lastMissionID"], 2);
    EXPECT_EQ(lines[1]["params"]["location"], "StartRVPWIcon");
    EXPECT_EQ(lines[1]["params"]["lastMissionID"], 3);
    EXPECT_EQ(lines[2]["params"]["location"], "Revive");
}

TEST_F(ClickInvokeTest, WithoutAFrontNothingIsLogged)
{
    engine::GameObject& button = test.engine.CreateObject("Button");
    button.AddComponent<game::ImpresionSents>().Place = "Revive";
    test.Frames(2);
    EXPECT_EQ(ClickInvoke::Instance(), nullptr);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ClickInvokeTest, APressOnTheNoAdvertLookLogsAClickWithoutAnAdvert)
{
    GamePrefs::SetNotFirstTime();
    GamePrefs::SetCurrentLevel(3);
    engine::GameObject& look = test.engine.CreateObject("NoInternet");
    engine::Button& button = look.AddComponent<engine::Button>();
    auto& clicked = look.AddComponent<game::AdNotReadyClicked>();
    clicked.Place = "Revive";
    // Saved level 3 is mission 4, and the shift of 1 makes it 5 in the expected line.
    clicked.LevelDiferences = 1;
    test.Frames(1);
    button.Press();  // no front yet: nothing is logged
    CreateFront();
    button.Press();
    // A single line also shows that the press made before the front existed is dropped, not kept
    // for later.
    const std::vector<ordered_json> expected = {
        Event("rvClicked", {{"lastMissionID", 5}, {"adReady", 0}, {"location", "Revive"}}),
    };
    EXPECT_EQ(Lines(), expected);
}
