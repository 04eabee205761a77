#include <gtest/gtest.h>

#include <utility>

#include "game/flow/GameManager.h"
#include "game/flow/PauseScreen.h"
#include "game/offers/TimeFreeze.h"
#include "game/offers/InMidGamePowerUpShower.h"
#include "game/persistence/GamePrefs.h"
#include "game/qa/DebugGameprefsData.h"
#include "game/qa/FpsCounter.h"
#include "game/qa/TestRateUs.h"
#include "game/qa/TestingGroupKeysOnRemoteConfig.h"
#include "game/qa/TestingRemoteOverride.h"
#include "game/qa/TestingUIHelpper.h"
#include "game/qa/TestingUIInstancer.h"
#include "game/services/RateUsOwnPupUp.h"
#include "game/services/RemoteConfigHelper.h"
#include "game/services/SdkFront.h"
#include "game/settings/SettingCloseButton.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "support/ShippedGame.h"

using game::GamePrefs;
using game::TestingUIHelpper;

namespace {

// The shipped game, headless, on the reference 1080×1920 screen.
struct QaRun : testing_support::ShippedGame {
    explicit QaRun(const testing_support::TempFolder& data) : ShippedGame(InFolder(data)) { WaitForTheTap(); }

    static engine::Options InFolder(const testing_support::TempFolder& data)
    {
        engine::Options options;
        options.DataDir = data.Path().string();
        return options;
    }

    void WaitForTheTap()
    {
        for (int frame = 0; frame < 60 * 10; ++frame) {
            runner->RunFrames(1);
            const game::GameManager* manager = game::GameManager::Instance();
            if (manager && manager->IsWaitingForTap())
                return;
        }
        ADD_FAILURE() << "the level never waited for its tap";
    }

    TestingUIHelpper* Menu() const { return runner->GetEngine().FindComponent<TestingUIHelpper>(); }

    // A release of the finger at a screen point (pixels from the bottom-left). The gesture is read
    // in physics steps, which slow motion spaces out: the finger stays long enough for several.
    void TapAt(glm::vec2 at)
    {
        runner->GetEngine().GetInput().PressFinger(0, at);
        runner->RunFrames(20);
        runner->GetEngine().GetInput().ReleaseFinger(0);
        runner->RunFrames(20);
    }

    void Press(const std::string& path)
    {
        Menu()->GetTransform().Find(path)->Owner().GetComponent<engine::Button>()->Press();
        runner->RunFrames(1);
    }

    void Enter(engine::InputField* field, const std::string& text, const std::string& button)
    {
        field->SetText(text);
        Press(button);
    }
};

}

// Releases beyond three quarters of the width and the height count; exactly on the line they do not.
TEST(QaMenu, TheHiddenCornerGestureOpensTheMenuAndFreezesTheGame)
{
    testing_support::TempFolder data;
    QaRun run(data);
    engine::LogCapture log;
    const glm::vec2 screen = engine::Input::ScreenSize();
    for (int i = 0; i < 6; ++i)
        run.TapAt({screen.x * 0.75f, screen.y * 0.9f});
    run.TapAt({screen.x * 0.9f, screen.y * 0.75f});
    EXPECT_EQ(run.Menu(), nullptr);
    EXPECT_FALSE(log.Contains("Presed"));
    for (int i = 0; i < 4; ++i)
        run.TapAt({screen.x * 0.9f, screen.y * 0.9f});
    EXPECT_EQ(run.Menu(), nullptr);
    run.TapAt({screen.x * 0.9f, screen.y * 0.9f});
    ASSERT_NE(run.Menu(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // The frame-rate counter comes and goes with its button, whose label names the next press.
    run.Press("Panel/Fps");
    EXPECT_NE(run.runner->GetEngine().FindComponent<game::FpsCounter>(), nullptr);
    EXPECT_EQ(run.Menu()->FpsButtonText->Value, "FPS OFF");
    run.Press("Panel/Fps");
    run.runner->RunFrames(1);
    EXPECT_EQ(run.runner->GetEngine().FindComponent<game::FpsCounter>(), nullptr);

    run.Press("Panel/Close");
    EXPECT_EQ(run.Menu(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The menu freezes a running game; a game already stopped, by the pause screen or by a pop-up,
// stays stopped when the menu closes, until the pause panel or the pop-up gives the time back.
TEST(QaMenu, ClosingItLeavesAPausedOrHeldGameStopped)
{
    const struct {
        const char* how;
        void (*stop)();
        void (*go)();
    } ways[] = {
        {"paused", [] { game::PauseScreen::Instance()->Pause(); }, [] { game::PauseScreen::Instance()->Resume(); }},
        {"held by a pop-up", [] { game::TimeFreeze::Hold(); }, [] { game::TimeFreeze::Release(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        testing_support::TempFolder data;
        QaRun run(data);
        ASSERT_TRUE(run.StartPlay());
        way.stop();
        run.runner->GetEngine().GetInput().PressKey(engine::Key::QaMenu);
        run.runner->RunFrames(1);
        ASSERT_NE(run.Menu(), nullptr);
        run.Press("Panel/Close");
        ASSERT_EQ(run.Menu(), nullptr);

        const std::int64_t steps = engine::Time::FixedStepCount();
        run.runner->RunFrames(60);
        EXPECT_EQ(engine::Time::FixedStepCount(), steps) << "the game ran on behind the panel";
        way.go();
        run.runner->RunFrames(60);
        EXPECT_GT(engine::Time::FixedStepCount(), steps);
    }
}

// A jump to another level from a game paused in slow motion starts that level at normal speed: the
// pause screen going away with the old level must not hand its slowed time to the new one.
TEST(QaMenu, AJumpFromAGamePausedInSlowMotionStartsTheLevelAtNormalSpeed)
{
    testing_support::TempFolder data;
    QaRun run(data);
    ASSERT_TRUE(run.StartPlay());
    engine::Time::SetTimeScale(0.2f);
    game::PauseScreen::Instance()->Pause();
    run.runner->GetEngine().GetInput().PressKey(engine::Key::QaMenu);
    run.runner->RunFrames(1);
    ASSERT_NE(run.Menu(), nullptr);
    run.Enter(run.Menu()->LevelField.Get(), "2", "Panel/Level/Go");
    run.WaitForTheTap();
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The settings gear sits in that corner: opening the settings again and again is no QA gesture.
TEST(QaMenu, TheSettingsGearInTheCornerNeverCountsTowardsTheMenu)
{
    testing_support::TempFolder data;
    QaRun run(data);
    engine::LogCapture log;
    engine::Engine& engine = run.runner->GetEngine();
    const engine::GameObject* gear = engine.Find("SettingsButton");
    ASSERT_NE(gear, nullptr);
    const glm::vec2 at = gear->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    const glm::vec2 screen = engine::Input::ScreenSize();
    ASSERT_TRUE(at.x > screen.x * 0.75f && at.y > screen.y * 0.75f) << "the gear is in the corner";
    for (int i = 0; i < 6; ++i) {
        run.TapAt(at);
        game::SettingCloseButton* close = engine.FindComponent<game::SettingCloseButton>();
        ASSERT_NE(close, nullptr) << "the gear opened the settings";
        close->Object().GetComponent<engine::Button>()->Press();
        run.runner->RunFrames(20);
    }
    EXPECT_EQ(run.Menu(), nullptr);
    EXPECT_FALSE(log.Contains("Presed"));
}

// A level, skin or power-up that does not exist is refused on the menu and nothing is stored.
TEST(QaMenu, RefusedEntriesSayWhyAndStoreNothing)
{
    testing_support::TempFolder data;
    QaRun run(data);
    run.runner->GetEngine().GetInput().PressKey(engine::Key::QaMenu);
    run.runner->RunFrames(1);
    TestingUIHelpper* menu = run.Menu();
    ASSERT_NE(menu, nullptr);
    const int skin = GamePrefs::GetCurentSkin();
    const int powerUp = GamePrefs::GetCurentPowerUp();
    const struct {
        engine::InputField* field;
        const char* text;
        const char* button;
        const char* message;
    } cases[] = {
        {menu->LevelField.Get(), "0", "Panel/Level/Go", "No level 0: levels start at 1"},
        {menu->LevelField.Get(), "", "Panel/Level/Go", "Type a level number"},
        {menu->SkinField.Get(), "57", "Panel/Skin/Go", "No skin 57"},
        {menu->SkinField.Get(), "150", "Panel/Skin/Go", "No skin 150"},
        {menu->PowerUpField.Get(), "0", "Panel/PowerUp/Go", "No power-up 0: power-ups are 1 to 5"},
        {menu->PowerUpField.Get(), "6", "Panel/PowerUp/Go", "No power-up 6: power-ups are 1 to 5"},
        {menu->PowerUpField.Get(), "-3", "Panel/PowerUp/Go", "No power-up -3: power-ups are 1 to 5"},
    };
    for (const auto& c : cases) {
        run.Enter(c.field, c.text, c.button);
        EXPECT_EQ(menu->Message(), c.message) << c.text;
    }
    EXPECT_EQ(run.Menu(), menu);
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 0);
    EXPECT_EQ(GamePrefs::GetCurentSkin(), skin);
    EXPECT_EQ(GamePrefs::GetCurentPowerUp(), powerUp);

    // A skin that exists is put on; the menu stays and the game stays frozen.
    run.Enter(menu->SkinField.Get(), "101", "Panel/Skin/Go");
    EXPECT_EQ(menu->Message(), "Skin 101 set");
    EXPECT_EQ(GamePrefs::GetCurentSkin(), 101);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // Power-ups count from 1 as on the command line: 1 is the catalogue's first, 5 its last.
    for (const auto& [number, index] : {std::pair{"1", 0}, std::pair{"5", 4}}) {
        run.Enter(menu->PowerUpField.Get(), number, "Panel/PowerUp/Go");
        EXPECT_EQ(menu->Message(), std::string("Power-up ") + number + " set");
        EXPECT_EQ(GamePrefs::GetCurentPowerUp(), index) << number;
    }
}

// The menu jumps to level 7; a pinned group "B" wins over the group remote configuration writes,
// in this run and after the game starts again.
TEST(QaMenu, JumpsToLevelSevenAndPinsGroupBOverTheRemoteValues)
{
    testing_support::TempFolder data;
    {
        QaRun run(data);
        engine::LogCapture log;
        run.runner->GetEngine().GetInput().PressKey(engine::Key::QaMenu);
        run.runner->RunFrames(1);
        run.Enter(run.Menu()->LevelField.Get(), "7", "Panel/Level/Go");
        run.WaitForTheTap();
        EXPECT_EQ(GamePrefs::GetCurrentLevel(), 6);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(log.Contains("loading level 'Level7'"));

        run.runner->GetEngine().GetInput().PressKey(engine::Key::QaMenu);
        run.runner->RunFrames(1);
        run.Press("Panel/Groups/GroupB");
        run.WaitForTheTap();
        EXPECT_EQ(GamePrefs::GetSetedTestingGroup(), 2);
        EXPECT_EQ(GamePrefs::GetCurentGldGroup(), "B");
        EXPECT_TRUE(GamePrefs::GetCanMoveShield());
    }
    QaRun again(data);
    EXPECT_EQ(GamePrefs::GetCurentGldGroup(), "B");

    // Unpinning leaves the remote group in force from the next start on.
    again.runner->GetEngine().GetInput().PressKey(engine::Key::QaMenu);
    again.runner->RunFrames(1);
    again.Press("Panel/Groups/GroupOFF");
    again.WaitForTheTap();
    EXPECT_EQ(GamePrefs::GetSetedTestingGroup(), -1);
}

// The menu's debug row: the flags that decide a run go to the error log, and the privacy probe opens
// the privacy settings, logs the region and offers both rate-us paths.
TEST(QaMenu, LogsTheRunsFlagsAndProbesThePrivacyRegion)
{
    testing_support::TempFolder data;
    QaRun run(data);
    run.runner->GetEngine().GetInput().PressKey(engine::Key::QaMenu);
    run.runner->RunFrames(1);
    engine::LogCapture log;
    run.Press("Panel/LogFlags");
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.Lines())
        if (line.Level == engine::LogLevel::Error)
            errors.push_back(line.Text);
    EXPECT_EQ(errors, (std::vector<std::string>{"SetedTestingGroup=-1", "CanDestroyShield=True", "CanShowInMidPW=False"}));

    run.Press("Panel/Probes");
    const engine::LocalSdk& sdk = *engine::LocalSdk::Current();
    EXPECT_EQ(sdk.PrivacyPageShowing(), "PrivacySettings");
    EXPECT_TRUE(log.Contains("IsJuridictionTrue"));
    EXPECT_TRUE(log.Contains("TipeCcpa"));
    game::TestRateUs* probe = run.runner->GetEngine().FindComponent<game::TestRateUs>();
    ASSERT_NE(probe, nullptr);
    probe->GetTransform().Find("Panel/RateUs")->Owner().GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(sdk.IsRateUsShowing());
    probe->GetTransform().Find("Panel/RateUsPopUp")->Owner().GetComponent<engine::Button>()->Press();
    run.runner->RunFrames(1);
    EXPECT_NE(run.runner->GetEngine().FindComponent<game::RateUsOwnPupUp>(), nullptr);
}

// The remote-flag dump of debug scenes, and the debug button that pins a group and starts again.
TEST(QaMenu, DebugDumpsNameTheRemoteFlagsAndTheGroupButtonPins)
{
    testing_support::TestEngine test;
    testing_support::TempFolder data;
    test.engine.Statics<engine::Environment>().DataDir = data.Path();
    int reloads = 0;
    test.engine.SetBuildList({"MainScene"});
    test.engine.SetSceneBuilder([&reloads](engine::Engine&, const std::string&) { return ++reloads > 0; });
    data.Write("remote.json", R"({"New_GLD": "true", "Indestructible_Shield": "1", "HapticOnStartGame": "maybe"})");
    engine::GameObject& holder = test.engine.CreateObject("Debug");
    holder.AddComponent<game::TestingGroupKeysOnRemoteConfig>();
    engine::LogCapture log;
    test.Frames(2);
    game::RemoteConfigHelper::OnRemoteReady().Raise(false);
    game::RemoteConfigHelper::OnRemoteReady().Raise(true);
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines())
        if (line.Level == engine::LogLevel::Error)
            lines.push_back(line.Text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Config is Filled", "NewLevels=True", "InGamePrvBFalse", "ShieldTrue", "MoreDartsRV False",
                                               "StartRVPWIcon False", "GetetValueAutoVibro False"}));

    game::DebugGameprefsData& debug = holder.AddComponent<game::DebugGameprefsData>();
    debug.SettingGroup = 2;
    engine::Time::SetTimeScale(0.0f);
    debug.SetTestingGroup();
    test.Frames(1);
    EXPECT_EQ(GamePrefs::GetSetedTestingGroup(), 2);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The shipped remote flags keep the mid-level pop-up off; the menu's switch pins it on for this
// device, over the remote write of every later start, until the group pin is taken off.
TEST(QaMenu, PinsTheMidLevelPopUpOnSoLevelSeventeenOffersIt)
{
    testing_support::TempFolder data;
    {
        QaRun run(data);
        EXPECT_FALSE(GamePrefs::GetCanShowInMidPW());
        run.runner->GetEngine().GetInput().PressKey(engine::Key::QaMenu);
        run.runner->RunFrames(1);
        EXPECT_EQ(run.Menu()->MidPopUpButtonText->Value, "MID POP-UP ON");
        run.Press("Panel/MidPopUp");
        EXPECT_TRUE(GamePrefs::GetCanShowInMidPW());
        EXPECT_EQ(run.Menu()->MidPopUpButtonText->Value, "MID POP-UP OFF");
        EXPECT_EQ(run.Menu()->Message(), "Mid-level pop-up on");
        run.Enter(run.Menu()->LevelField.Get(), "17", "Panel/Level/Go");
        run.WaitForTheTap();
    }
    QaRun again(data);
    EXPECT_TRUE(GamePrefs::GetCanShowInMidPW());
    engine::Engine& engine = again.runner->GetEngine();
    game::InMidGamePowerUpShower* trigger = engine.FindComponent<game::InMidGamePowerUpShower>();
    ASSERT_NE(trigger, nullptr) << "level 17 offers the pop-up after its first arena";
    again.runner->RunFrames(60 * 3);
    ASSERT_TRUE(game::SdkFront::IsRewardedReady());
    trigger->Show();
    EXPECT_NE(engine.Find("InMidPowerUpPopUp"), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

}

TEST(QaMenu, UnpinnedTheMidLevelPopUpFollowsTheRemoteFlagsFromTheNextStart)
{
    testing_support::TempFolder data;
    {
        QaRun run(data);
        game::TestingRemoteOverride::PinMidLevelPopUp(true);
        run.runner->GetEngine().GetInput().PressKey(engine::Key::QaMenu);
        run.runner->RunFrames(1);
        run.Press("Panel/Groups/GroupOFF");
        run.WaitForTheTap();
    }
    QaRun again(data);
    EXPECT_FALSE(GamePrefs::GetCanShowInMidPW());
}
