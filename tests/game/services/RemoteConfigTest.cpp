/*
 * Runs the remote-config reader, the start-up gate and the main-scene setter through a two-scene
 * build made in code, and checks when each event fires and which flags end up in the preferences.
 * The fixture subscribes to the events before a scene is loaded, so its vectors log the notices,
 * main-scene loads and announcements from the start. Tests call Start and then let time pass, and
 * the components do the rest among themselves. Tests that skip Start work on the setter, the flags
 * or the reader's static getters directly.
 */
#include <gtest/gtest.h>

#include "game/persistence/GamePrefs.h"
#include "game/services/AbTestingBase.h"
#include "game/services/RemoteConfigHelper.h"
#include "game/services/RemoteConfigSetter.h"
#include "game/services/WaitForRemoteConfigReady.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalSdk.h"
#include "support/TestEngine.h"

using game::GamePrefs;
using game::RemoteConfigHelper;
using game::RemoteConfigSetter;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

// A start-up scene with the reader and the gate, and a main scene with a setter, built from code.
class RemoteConfigTest : public ::testing::Test {
protected:
    // The data directory is set first, so that the preferences and remote.json belong to this test
    // alone. The builder singles out Startup; every other scene name gets a setter and no reader.
    RemoteConfigTest()
    {
        engine::Engine& engine = test.engine;
        engine.Statics<engine::Environment>().DataDir = folder.Path();
        engine.SetBuildList({"MainScene", "Startup"});
        engine.SetSceneBuilder([](engine::Engine& built, const std::string& scene) {
            if (scene == "Startup") {
                engine::GameObject& remote = built.CreateObject("Remote");
                remote.AddComponent<RemoteConfigHelper>();
                remote.AddComponent<game::WaitForRemoteConfigReady>();
            } else {
                built.CreateObject("Setter").AddComponent<RemoteConfigSetter>();
            }
            return true;
        });
        // The event is raised for Startup too, so the handler filters by name and logs main-scene
        // loads only.
        engine.SceneLoaded().Add([this](const std::string& scene) {
            if (scene == "MainScene")
                mainSceneLoads.push_back(Now());
        });
        // Sitting in the handler, the check covers each notice of each test. Even the offline
        // time-out must report ready.
        RemoteConfigHelper::OnRemoteReady().Add([this](bool ready) {
            EXPECT_TRUE(ready);
            notices.push_back(Now());
        });
        RemoteConfigSetter::RemoteDataSeted().Add([this] { announced.push_back("seted"); });
        RemoteConfigSetter::RemoteDataFinished().Add([this] { announced.push_back("finished"); });
    }

    static double Now() { return engine::Time::RealtimeSinceStartup(); }
    engine::LocalSdk& Sdk() { return *engine::LocalSdk::Current(); }
    void Start() { test.engine.LoadSceneNow("Startup"); }

    // Declared before the engine, so it exists when the constructor asks for its path and is
    // removed only after the engine has gone.
    TempFolder folder;
    TestEngine test;
    std::vector<double> notices;
    std::vector<double> mainSceneLoads;
    std::vector<std::string> announced;
};

// These are the values the setter leaves behind after a notice, the same offline and after a fetch
// when no remote.json exists. Group "C" and speed 25 differ from the untouched "A" and 15 seen in
// other tests, so a pass shows that the setter really wrote them.
void ExpectFixedFlags()
{
    EXPECT_TRUE(GamePrefs::GetCanMoveShield());
    EXPECT_EQ(GamePrefs::GetCurentGldGroup(), "C");
    EXPECT_TRUE(GamePrefs::IsVisibleText());
    EXPECT_TRUE(GamePrefs::GetUseNewLvl());
    EXPECT_FALSE(GamePrefs::GetCanShowInMidPW());
    EXPECT_TRUE(GamePrefs::GetCanDestroyShield());
    EXPECT_FALSE(GamePrefs::GetUseRVBalon());
    EXPECT_FALSE(GamePrefs::GetUseRVPWIcon());
    EXPECT_EQ(GamePrefs::GetMoveSpeed(), 25.0f);
}

}

TEST_F(RemoteConfigTest, OfflineTheNoticeComesAtTheFiveSecondTimeOut)
{
    test.engine.Statics<engine::Environment>().Offline = true;
    Start();
    // Stops just short of the time-out to show that nothing has been raised or written yet. The
    // next 3 seconds run to 7.9, long enough to reveal a second notice if there were one.
    test.Seconds(4.9);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(RemoteConfigHelper::IsRemoteReady());
    EXPECT_EQ(GamePrefs::GetCurentGldGroup(), "A");
    test.Seconds(3.0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NEAR(notices[0], 5.0, 0.02);
    ASSERT_EQ(mainSceneLoads.size(), 1u);
    EXPECT_NEAR(mainSceneLoads[0], 5.0, 0.02);
    EXPECT_TRUE(RemoteConfigHelper::isRemoteEventTriggered());
    EXPECT_EQ(announced, (std::vector<std::string>{"seted", "finished"}));
    ExpectFixedFlags();
}

TEST_F(RemoteConfigTest, AFetchBetweenTwoStepsRaisesTheNoticeAtOnceAndAgainAtTheNextStep)
{
    // A fetch ending at 2.3 s falls between two steps of the reader's wait: the fetch itself
    // raises the first notice, and the step at 3.0 raises the second. Running to 6.0 also shows
    // that the five-second time-out adds no third notice and that the gate loads the main scene
    // once despite two notices.
    Sdk().Settings.RemoteFetchSeconds = 2.3f;
    Start();
    test.Seconds(6.0);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NEAR(notices[0], 2.3, 0.02);
    EXPECT_NEAR(notices[1], 3.0, 0.04);
    EXPECT_EQ(mainSceneLoads.size(), 1u);
    // The setter answers the repeated notice once.
    EXPECT_EQ(announced, (std::vector<std::string>{"seted", "finished"}));
    ExpectFixedFlags();
}

TEST_F(RemoteConfigTest, TheReaderSurvivesSceneLoadsAndADuplicateGoes)
{
    Start();
    test.Seconds(3.0);
    // The builder puts no reader in MainScene, so a non-null instance here must be the one made in
    // Startup.
    RemoteConfigHelper* reader = RemoteConfigHelper::Instance();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(test.engine.ActiveSceneName(), "MainScene");
    engine::GameObject& extra = test.engine.CreateObject("Extra");
    extra.AddComponent<RemoteConfigHelper>();
    test.Frames(1);
    EXPECT_EQ(RemoteConfigHelper::Instance(), reader);
    // Only the duplicate component is removed. Its object stays, which is why the reference can
    // still be queried.
    EXPECT_EQ(extra.GetComponent<RemoteConfigHelper>(), nullptr);
}

TEST_F(RemoteConfigTest, ALaterLoadOfTheMainSceneAnnouncesBeforeItsFirstFrameOnTheCachedFlags)
{
    Start();
    test.Seconds(3.0);
    ASSERT_EQ(announced.size(), 2u);
    GamePrefs::SetCurentGldGroup("B");  // as the test-group override would
    test.engine.LoadScene("MainScene");
    test.Frames(1);  // the scene is rebuilt at the end of this frame
    EXPECT_EQ(announced.size(), 2u);
    test.Frames(1);  // its setter starts before this frame's updates, without waiting for a notice
    EXPECT_EQ(announced, (std::vector<std::string>{"seted", "finished", "seted", "finished"}));
    // A setter that wrote its fixed values again on this second load would have put the group back
    // to "C".
    EXPECT_EQ(GamePrefs::GetCurentGldGroup(), "B");
}

TEST_F(RemoteConfigTest, AFailedConfigurationWritesNothingButStillAnnounces)
{
    // Replaces the fixture's builder, so the scene holds a setter but neither reader nor gate, and
    // no notice arrives. The single announced pair checked below therefore comes from the direct
    // call alone.
    test.engine.SetSceneBuilder([](engine::Engine& built, const std::string&) {
        built.CreateObject("Setter").AddComponent<RemoteConfigSetter>();
        return true;
    });
    test.engine.LoadSceneNow("MainScene");
    test.Frames(1);
    // Capturing starts after the setter's first frame, so that the count of one line covers only
    // the failed call.
    engine::LogCapture log;
    test.engine.Find("Setter")->GetComponent<RemoteConfigSetter>()->RemoteConfigFinished(false);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].Text, "Config is Filled");
    EXPECT_EQ(announced, (std::vector<std::string>{"seted", "finished"}));
    EXPECT_EQ(GamePrefs::GetCurentGldGroup(), "A");
    EXPECT_EQ(GamePrefs::GetMoveSpeed(), 15.0f);
}

TEST_F(RemoteConfigTest, TheCachedFlagsAnswerTheTestGroupQueries)
{
    EXPECT_TRUE(game::AbTestingBase::ShieldCanDestroy());
    EXPECT_FALSE(game::AbTestingBase::CanShowInMidGamePowerUp());
    // Both flags are flipped away from their defaults, which proves that the queries read the
    // preferences each time instead of answering with constants.
    GamePrefs::SetCanDestroyShield(false);
    GamePrefs::SetCanShowInMidPW(true);
    EXPECT_FALSE(game::AbTestingBase::ShieldCanDestroy());
    EXPECT_TRUE(game::AbTestingBase::CanShowInMidGamePowerUp());
}

TEST_F(RemoteConfigTest, RemoteFileValuesReachTheReadersWithTheirParsingRules)
{
    folder.Write("remote.json", R"({
        "group": "B", "empty": "",
        "b1": "TRUE", "b2": " false ", "b3": "1", "b4": "0", "b5": "yes", "b6": " 1", "b7": true,
        "i1": "42", "i2": " -7 ", "i3": "4.5", "i4": "abc", "i5": "99999999999", "i6": 12,
        "f1": "2.5", "f2": "1e2", "f3": "nan", "f4": "x"
    })");
    EXPECT_EQ(RemoteConfigHelper::GetString("group", "A"), "A");  // nothing before the fetch completes
    test.Seconds(Sdk().Settings.RemoteFetchSeconds + 0.1);

    EXPECT_EQ(RemoteConfigHelper::GetString("group", "A"), "B");
    EXPECT_EQ(RemoteConfigHelper::GetString("empty", "A"), "A");
    EXPECT_EQ(RemoteConfigHelper::GetString("missing", "A"), "A");

    // Rows that should parse have a fallback opposite to the expected value, so returning the
    // fallback would fail them. "yes" is tried with both fallbacks to show that unknown words
    // yield whichever was given. Blanks are trimmed around "false" but not around "1": " 1" gives
    // the fallback.
    const std::vector<std::tuple<const char*, bool, bool>> bools = {
        {"b1", false, true}, {"b2", true, false}, {"b3", false, true}, {"b4", true, false},
        {"b5", true, true},  {"b5", false, false}, {"b6", false, false}, {"b7", false, true},
        {"empty", true, true}, {"missing", false, false},
    };
    for (const auto& [key, fallback, expected] : bools)
        EXPECT_EQ(RemoteConfigHelper::GetBool(key, fallback), expected) << key << " default " << fallback;

    // The fallback is -1. "4.5" is refused, not cut to 4, and 99999999999, too large for a 32-bit
    // int, is refused, not clamped. A plain JSON number such as 12 is accepted like a string.
    const std::vector<std::pair<const char*, int>> ints = {{"i1", 42}, {"i2", -7}, {"i3", -1}, {"i4", -1},
                                                           {"i5", -1}, {"i6", 12}, {"missing", -1}};
    for (const auto& [key, expected] : ints)
        EXPECT_EQ(RemoteConfigHelper::GetInt(key, -1), expected) << key;

    // Exact comparison works because 2.5, 100 and 42 have exact float forms. "nan" must give the
    // fallback, even though C's own float parsing accepts it.
    const std::vector<std::pair<const char*, float>> floats = {{"f1", 2.5f}, {"f2", 100.0f}, {"f3", -1.0f},
                                                               {"f4", -1.0f}, {"i1", 42.0f}, {"missing", -1.0f}};
    for (const auto& [key, expected] : floats)
        EXPECT_EQ(RemoteConfigHelper::GetFloat(key, -1.0f), expected) << key;
}
