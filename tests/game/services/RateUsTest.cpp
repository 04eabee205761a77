#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/services/RateUsOwnPupUp.h"
#include "game/services/RateUsSettings.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/DevicePrefs.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/SdkDialog.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

using game::GamePrefs;
using game::RateUsSettings;

namespace {

// A game scene at the moment of a win: the rate-us step of the main scene (the publisher's prompt
// after saved level 5, the game's pop-up after 3 and 8) and a win screen.
struct RateUsScene {
    RateUsScene()
    {
        test.engine.Statics<engine::Environment>().DataDir = data.Path();
        engine::GameObject& game = test.engine.CreateObject("Game");
        manager = &game.AddComponent<game::GameManager>();
        screens = &game.AddComponent<game::UIManager>();
        screens->DelayToWin = 1.0f;
        screens->WinUI = &test.engine.CreateObject("Win");
        screens->WinUI->SetActive(false);
        rateUs = &test.engine.CreateObject("Services").AddComponent<RateUsSettings>();
        rateUs->ShowedLevel = {5};
        rateUs->ShowedLevelOwn = {3, 8};
        rateUs->OwnPupUp = {"ui/RateUsPopUp"};
        test.Frames(1);
    }

    // Wins the level before saved level `next`, then lets the win screen's delay pass.
    void WinInto(int next)
    {
        GamePrefs::SetCurrentLevel(next - 1);
        manager->Win();
        test.Seconds(1.2);
    }

    game::RateUsOwnPupUp* PopUp() const { return test.engine.FindComponent<game::RateUsOwnPupUp>(); }
    engine::LocalSdk& Sdk() const { return *engine::LocalSdk::Current(); }

    void Tap(engine::GameObject& root, const std::string& path)
    {
        root.GetTransform().Find(path)->Owner().GetComponent<engine::Button>()->Press();
        test.Frames(1);
    }

    testing_support::TempFolder data;
    testing_support::TestEngine test{POPSHOT_CONTENT_DIR};
    game::GameManager* manager = nullptr;
    game::UIManager* screens = nullptr;
    RateUsSettings* rateUs = nullptr;
};

}

TEST(GameManager, KeepsTheScreenAwakeAtSixtyFramesASecond)
{
    RateUsScene scene;
    EXPECT_FALSE(engine::Application::Current().ScreenSleepAllowed);
    EXPECT_EQ(engine::Application::Current().TargetFrameRate, 60);
}

// The own pop-up holds the win screen back until it closes, whichever answer the player gives.
TEST(RateUs, TheOwnPopUpComesBeforeTheWinScreenAndEitherAnswerShowsIt)
{
    for (const char* answer : {"Panel/No", "Panel/Yes"}) {
        RateUsScene scene;
        scene.WinInto(3);
        game::RateUsOwnPupUp* popUp = scene.PopUp();
        ASSERT_NE(popUp, nullptr);
        EXPECT_FALSE(scene.screens->WinUI->ActiveSelf());
        scene.Tap(popUp->Object(), answer);
        EXPECT_EQ(scene.PopUp(), nullptr);
        EXPECT_EQ(scene.Sdk().IsRateUsShowing(), std::string(answer) == "Panel/Yes") << answer;
        scene.test.Seconds(1.2);
        EXPECT_TRUE(scene.screens->WinUI->ActiveSelf()) << answer;
    }
}

// "Never" on the SDK's prompt keeps every later prompt away, the publisher's too.
TEST(RateUs, NeverKeepsThePromptAway)
{
    RateUsScene scene;
    engine::LogCapture log;
    scene.WinInto(3);
    scene.Tap(scene.PopUp()->Object(), "Panel/Yes");
    engine::SdkDialog* prompt = scene.test.engine.FindComponent<engine::SdkDialog>();
    ASSERT_NE(prompt, nullptr);
    scene.Tap(prompt->Object(), "Never");
    EXPECT_FALSE(scene.Sdk().IsRateUsShowing());
    EXPECT_EQ(engine::DevicePrefs::SavedInt(engine::kRateUsNeverShowKey), 1);
    EXPECT_TRUE(log.Contains("sdk: rate-us answered never"));

    EXPECT_FALSE(scene.rateUs->CeckToShow([] {}));
    GamePrefs::SetCurrentLevel(8);
    EXPECT_FALSE(scene.rateUs->CeckToShow([] {}));
    GamePrefs::SetCurrentLevel(5);
    int closed = 0;
    EXPECT_TRUE(scene.rateUs->CeckToShow([&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(scene.Sdk().IsRateUsShowing());
    EXPECT_TRUE(log.Contains("sdk: rate-us prompt not shown: the player declined for good"));
}

// Which step each saved level gets, online and offline.
TEST(RateUs, TheRuleAcrossLevelsOnlineAndOffline)
{
    struct Case {
        int level;
        bool offline;
        bool both;
        bool started;
        bool popUp;
        bool prompt;
    };
    const Case cases[] = {
        {2, false, false, false, false, false}, // not listed
        {3, false, false, true, true, false},   // the game's pop-up
        {3, true, false, false, false, false},  // offline: the pop-up's connectivity test fails
        {5, false, false, true, false, true},   // the publisher's prompt
        {5, true, false, true, false, true},    // no connectivity test for the publisher's prompt
        {8, false, true, true, false, true},    // in both lists: the publisher's prompt wins
    };
    for (const Case& c : cases) {
        RateUsScene scene;
        scene.test.engine.Statics<engine::Environment>().Offline = c.offline;
        if (c.both)
            scene.rateUs->ShowedLevel.push_back(8);
        GamePrefs::SetCurrentLevel(c.level);
        int closed = 0;
        EXPECT_EQ(scene.rateUs->CeckToShow([&] { ++closed; }), c.started) << c.level;
        scene.test.Frames(1);
        EXPECT_EQ(scene.PopUp() != nullptr, c.popUp) << c.level;
        EXPECT_EQ(scene.Sdk().IsRateUsShowing(), c.prompt) << c.level;
        // The publisher's prompt does not hold the game back.
        EXPECT_EQ(closed, c.prompt ? 1 : 0) << c.level;
    }
}

// The SDK's pacing: one prompt a run, so the next own pop-up is not offered.
TEST(RateUs, TheSdksPacingHoldsTheOwnPopUpBack)
{
    RateUsScene scene;
    scene.Sdk().ShowRateUs();
    scene.Sdk().AnswerRateUs(engine::LocalSdk::RateUsAnswer::Later);
    GamePrefs::SetCurrentLevel(3);
    EXPECT_FALSE(scene.rateUs->CeckToShow([] {}));
}
