/*
 * Works the settings screens of the shipped content by pressing their buttons, and checks the
 * stored flags, the sound and vibration output and the SDK pages that result. A SettingsRun is one
 * run of the game over a data folder owned by the test, so two runs in turn over one folder stand
 * for a restart. A frame passes after each press, so that screens opened or closed by it have
 * changed before the checks look.
 */
#include <gtest/gtest.h>

#include "game/persistence/GamePrefs.h"
#include "game/services/SettingButton.h"
#include "game/settings/SoundButtonCeckMark.h"
#include "game/settings/SoundVibrationSetter.h"
#include "game/settings/VibrateButtonCeckMark.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/device/DevicePrefs.h"
#include "platform/device/Haptics.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/SdkDialog.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

using game::GamePrefs;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

// The game as a player starts it again: a fresh engine over the same data folder.
struct SettingsRun {
    // The engine member is already built when this body runs, but no screen has read a flag yet.
    // The caller keeps the folder, which must outlive the run.
    explicit SettingsRun(const TempFolder& data) { test.engine.Statics<engine::Environment>().DataDir = data.Path(); }

    // The start screen's settings button, pressed; the screen it opened.
    engine::GameObject& OpenSettings()
    {
        engine::GameObject& start = *test.assets->Instantiate("ui/StartScreen");
        test.Frames(1);
        start.GetTransform().Find("SettingsButton")->Owner().GetComponent<engine::Button>()->Press();
        test.Frames(1);
        // Both regional screens carry this check mark, so it leads to whichever one was opened,
        // and Root climbs from it to the screen's top object.
        auto* sound = test.engine.FindComponent<game::SoundButtonCeckMark>();
        EXPECT_NE(sound, nullptr);
        return sound->GetTransform().Root()->Owner();
    }

    // The path runs down through child names from the screen's top object and must end at an
    // object that has a Button.
    void Press(engine::GameObject& screen, const std::string& path)
    {
        screen.GetTransform().Find(path)->Owner().GetComponent<engine::Button>()->Press();
        test.Frames(1);
    }

    // Asks about the whole chain of parents, so a check mark under a hidden panel counts as not
    // shown. Find reaches inactive children too, which lets the tests ask about a hidden mark.
    bool Shown(engine::GameObject& screen, const std::string& path) { return screen.GetTransform().Find(path)->Owner().ActiveInHierarchy(); }

    TestEngine test{POPSHOT_CONTENT_DIR};
};

}

// Sound off silences the mixer and vibration off stops the impacts; both stay off after a restart.
TEST(Settings, SoundAndVibrationOffDriveTheOutputAndSurviveARestart)
{
    // Lives outside the inner block: the block's end destroys the first engine while the saved
    // files stay for the second.
    TempFolder data;
    {
        SettingsRun run(data);
        engine::GameObject& screen = run.OpenSettings();
        EXPECT_TRUE(run.Shown(screen, "Panel/Sound/Toggle/CeckMark"));
        EXPECT_TRUE(run.Shown(screen, "Panel/Vibration/Toggle/CeckMark"));

        run.Press(screen, "Panel/Sound/Toggle");
        run.Press(screen, "Panel/Vibration/Toggle");
        EXPECT_FALSE(run.Shown(screen, "Panel/Sound/Toggle/CeckMark"));
        EXPECT_FALSE(run.Shown(screen, "Panel/Vibration/Toggle/CeckMark"));
        EXPECT_FALSE(GamePrefs::GetSound());
        EXPECT_FALSE(GamePrefs::GetVibrate());
        EXPECT_TRUE(engine::Audio::Current()->Muted());
        // Asks for an impact while vibration is off; a count still at 0 shows that the request was
        // dropped.
        engine::Haptics::LightImpact();
        EXPECT_EQ(engine::Haptics::LightCount(), 0);
        // Written at once: a game killed now keeps the settings.
        EXPECT_TRUE(engine::DevicePrefs::AllSaved());
    }
    SettingsRun again(data);
    // Saved settings do not reach the audio by themselves: a new engine starts unmuted. Adding the
    // setter applies both flags at once, with no frame in between.
    EXPECT_FALSE(engine::Audio::Current()->Muted());
    again.test.engine.CreateObject("Services").AddComponent<game::SoundVibrationSetter>();
    EXPECT_TRUE(engine::Audio::Current()->Muted());
    EXPECT_FALSE(engine::Haptics::Enabled());
    engine::GameObject& screen = again.OpenSettings();
    EXPECT_FALSE(again.Shown(screen, "Panel/Sound/Toggle/CeckMark"));
    EXPECT_FALSE(again.Shown(screen, "Panel/Vibration/Toggle/CeckMark"));

    // The way back uses the same toggle, now starting from a flag restored from disk instead of
    // the default.
    again.Press(screen, "Panel/Sound/Toggle");
    EXPECT_TRUE(GamePrefs::GetSound());
    EXPECT_FALSE(engine::Audio::Current()->Muted());
    again.Press(screen, "Panel/Close");
    EXPECT_EQ(again.test.engine.FindComponent<game::SoundButtonCeckMark>(), nullptr);
}

// Each toggle shows the flag as of its own last refresh.
TEST(Settings, TwoTogglesOfOneFlagDoNotRefreshEachOther)
{
    TempFolder data;
    SettingsRun run(data);
    engine::GameObject& first = *run.test.assets->Instantiate("ui/SettingsUSA");
    engine::GameObject& second = *run.test.assets->Instantiate("ui/SettingsUSA");
    run.test.Frames(1);
    run.Press(first, "Panel/Vibration/Toggle");
    EXPECT_FALSE(run.Shown(first, "Panel/Vibration/Toggle/CeckMark"));
    // The shared flag is already off here. The second screen still shows what it read on its first
    // frame, since only the pressed toggle refreshes.
    EXPECT_TRUE(run.Shown(second, "Panel/Vibration/Toggle/CeckMark"));
}

// The settings button opens the screen that fits the player's privacy region.
TEST(Settings, ThePrivacyRegionChoosesTheScreen)
{
    for (const bool needed : {false, true}) {
        TempFolder data;
        SettingsRun run(data);
        // Must be set before the settings button is pressed, since the press picks the screen.
        engine::LocalSdk::Current()->Settings.PrivacySettingsNeeded = needed;
        engine::GameObject& screen = run.OpenSettings();
        EXPECT_EQ(screen.Name(), needed ? "SettingsEU" : "SettingsUSA");
        // Only the EU screen has the privacy settings button, while the policy and terms buttons
        // are on both.
        EXPECT_EQ(screen.GetTransform().Find("Panel/PrivacySettings") != nullptr, needed);
        EXPECT_NE(screen.GetTransform().Find("Panel/PrivacyPolicy"), nullptr);
        EXPECT_NE(screen.GetTransform().Find("Panel/TermsOfUse"), nullptr);
    }
}

// The privacy buttons open the SDK's pages, which a tap on their close button ends.
TEST(Settings, PrivacyButtonsOpenTheSdkPages)
{
    TempFolder data;
    SettingsRun run(data);
    engine::LocalSdk& sdk = *engine::LocalSdk::Current();
    // Brings up the EU screen, the one that has all three buttons.
    sdk.Settings.PrivacySettingsNeeded = true;
    engine::GameObject& screen = run.OpenSettings();
    const std::pair<const char*, const char*> cases[] = {
        {"Panel/PrivacySettings", "PrivacySettings"}, {"Panel/PrivacyPolicy", "PrivacyPolicy"}, {"Panel/TermsOfUse", "TermsOfUse"}};
    for (const auto& [button, page] : cases) {
        run.Press(screen, button);
        EXPECT_EQ(sdk.PrivacyPageShowing(), page);
        engine::SdkDialog* shown = run.test.engine.FindComponent<engine::SdkDialog>();
        ASSERT_NE(shown, nullptr) << page;
        // The dialog's object carries the page's name, so this ties the dialog found to the button
        // just pressed.
        EXPECT_EQ(shown->Object().Name(), page);
        run.Press(shown->Object(), "Close");
        EXPECT_EQ(sdk.PrivacyPageShowing(), "");
        // The dialog has to be gone before the next pass, which would otherwise find the old one
        // by its type.
        EXPECT_EQ(run.test.engine.FindComponent<engine::SdkDialog>(), nullptr);
    }
}
