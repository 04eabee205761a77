#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/device/DevicePrefs.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

using engine::LocalSdk;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

class LocalSdkTest : public ::testing::Test {
protected:
    // Points the engine at the temporary folder before any frame runs, so the SDK reads and writes
    // its files there.
    LocalSdkTest() { test.engine.Statics<engine::Environment>().DataDir = folder.Path(); }

    LocalSdk& Sdk() { return *LocalSdk::Current(); }

    // Reads the file afresh on each call. A missing file gives an empty list, while a line that is
    // not valid JSON throws and fails the test.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const
    {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(folder.Path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    // Declared before test, so the folder is still there while the engine shuts down.
    TempFolder folder;
    TestEngine test;
};

}

TEST_F(LocalSdkTest, AdvertsBecomeReadyAfterTheirLoadDelay)
{
    Sdk().Settings.AdvertLoadSeconds = 1.0f;
    std::vector<bool> changes;
    Sdk().RewardedReadyChanged().Add([&](bool ready) { changes.push_back(ready); });
    // 0.9 s is just short of the 1 s delay, and the next 0.2 s carries it past.
    test.Seconds(0.9);
    EXPECT_FALSE(Sdk().IsRewardedReady());
    EXPECT_FALSE(Sdk().IsInterstitialReady());
    test.Seconds(0.2);
    EXPECT_TRUE(Sdk().IsRewardedReady());
    EXPECT_TRUE(Sdk().IsInterstitialReady());
    test.Seconds(1.0);
    // The extra second shows that readiness is announced once and not again on later frames.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(LocalSdkTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEndAndOnlyOnce)
{
    Sdk().Settings.AdvertLoadSeconds = 0.5f;
    Sdk().Settings.AdvertSeconds = 3.0f;
    test.Seconds(1.0);
    std::vector<bool> results;
    Sdk().ShowRewarded("Revive", [&](bool watched) { results.push_back(watched); });
    ASSERT_TRUE(Sdk().Overlay().Showing);
    EXPECT_EQ(Sdk().Overlay().Placement, "Revive");
    // Showing an advert uses it up; the next one has to load first.
    EXPECT_FALSE(Sdk().IsRewardedReady());
    // A second show while one is up gets nothing.
    Sdk().ShowRewarded("Revive", [&](bool watched) { results.push_back(watched); });

    engine::Time::SetTimeScale(0.0f);  // pop-ups stop game time; the advert runs on real time
    test.Seconds(1.0);
    EXPECT_NEAR(Sdk().AdvertSecondsLeft(), 2.0f, 0.05f);
    // Closed after 1 of 3 seconds, so the advert counts as not watched. The second close must not
    // produce a second result.
    Sdk().CloseAdvert();
    Sdk().CloseAdvert();
    EXPECT_EQ(results, (std::vector<bool>{false}));  // the refused second show; the close is not delivered yet
    test.Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    // Loading takes 0.5 s and goes on although the time scale is still 0, so it runs on real time
    // too.
    test.Seconds(0.6);
    ASSERT_TRUE(Sdk().IsRewardedReady());
    Sdk().ShowRewarded("Revive", [&](bool watched) { results.push_back(watched); });
    // The countdown stops at 0 and does not go negative. The advert still waits for CloseAdvert()
    // before it pays.
    test.Seconds(3.1);
    EXPECT_EQ(Sdk().AdvertSecondsLeft(), 0.0f);
    Sdk().CloseAdvert();
    test.Seconds(1.0);
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
}

TEST_F(LocalSdkTest, TheAdvertScreenCountsDownAndItsCloseButtonEndsTheAdvert)
{
    test.engine.GetInput().SetScreenSize({540, 960});
    test.engine.SetBuildList({"MainScene"});
    Sdk().Settings.AdvertSeconds = 2.0f;
    // Waits slightly longer than the load delay, whatever its default is, so that an advert is
    // ready to show.
    test.Seconds(Sdk().Settings.AdvertLoadSeconds + 0.1);
    std::vector<bool> results;
    Sdk().ShowRewarded("WinMultiplier", [&](bool watched) { results.push_back(watched); });
    test.Frames(1);
    engine::GameObject* screen = test.engine.Find("AdvertScreen");
    ASSERT_NE(screen, nullptr);
    engine::AdvertScreen& advert = *screen->GetComponent<engine::AdvertScreen>();
    EXPECT_EQ(advert.Countdown->Value, "2");
    test.engine.LoadScene("MainScene");  // a scene load does not take the advert away
    test.Seconds(2.1);
    // The same pointer as before: the screen survived the load and was not rebuilt.
    ASSERT_EQ(test.engine.Find("AdvertScreen"), screen);
    EXPECT_EQ(advert.Countdown->Value, "DONE");

    // Taps the button through real touch input at its place on screen, so layout and hit testing
    // are covered as well.
    const glm::vec2 close = advert.CloseButton->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    test.engine.GetInput().PressFinger(0, close);
    test.Frames(1);
    test.engine.GetInput().ReleaseFinger(0);
    // Two frames leave time for the tap to close the advert and for the result, which is not
    // delivered within the close itself.
    test.Frames(2);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_FALSE(Sdk().Overlay().Showing);
    EXPECT_EQ(test.engine.Find("AdvertScreen"), nullptr);
}

TEST_F(LocalSdkTest, AnInterstitialContinuesOnceWhenClosedOrAtOnceWhenNoneIsReady)
{
    int continued = 0;
    // With no advert loaded the callback runs inside the call, so the game is never left waiting.
    Sdk().ShowInterstitial("FinishLose", [&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Sdk().Overlay().Showing);

    test.Seconds(Sdk().Settings.AdvertLoadSeconds + 0.1);
    Sdk().ShowInterstitial("FinishWin", [&] { ++continued; });
    ASSERT_TRUE(Sdk().Overlay().Showing);
    EXPECT_EQ(Sdk().Overlay().AdKind, engine::AdvertOverlay::Kind::Interstitial);
    test.Seconds(1.0);
    EXPECT_EQ(continued, 1);
    Sdk().CloseAdvert();
    test.Frames(1);
    // A close with nothing showing has no effect. The final count of 2 is one from the immediate
    // call and one from the closed advert.
    Sdk().CloseAdvert();
    test.Frames(1);
    EXPECT_EQ(continued, 2);
}

TEST_F(LocalSdkTest, OfflineNoAdvertIsReadyAndTheRemoteFetchNeverCompletes)
{
    test.engine.Statics<engine::Environment>().Offline = true;
    // The file exists, so the missing value is due to being offline and not to missing data.
    folder.Write("remote.json", R"({"New_GLD_Group": "B"})");
    test.Seconds(10.0);
    EXPECT_FALSE(Sdk().IsRewardedReady());
    EXPECT_FALSE(Sdk().IsInterstitialReady());
    EXPECT_FALSE(Sdk().IsRemoteFetchComplete());
    EXPECT_FALSE(Sdk().IsInternetConnected());
    // Asking for a value before a fetch has completed gives an empty string, not an error.
    EXPECT_EQ(Sdk().RemoteValue("New_GLD_Group"), "");
}

TEST_F(LocalSdkTest, RemoteValuesArriveFromTheFileAfterTheFetchDelay)
{
    // Values of other JSON types are handed out as text: true becomes "true" and 25 becomes "25".
    folder.Write("remote.json", R"({"New_GLD_Group": "B", "VisibleText": true, "Speed": 25})");
    Sdk().Settings.RemoteFetchSeconds = 1.0f;
    int fetched = 0;
    Sdk().RemoteFetched().Add([&](bool) { ++fetched; });
    test.Seconds(0.9);
    EXPECT_FALSE(Sdk().IsRemoteFetchComplete());
    EXPECT_EQ(Sdk().RemoteValue("New_GLD_Group"), "");
    test.Seconds(0.2);
    EXPECT_TRUE(Sdk().IsRemoteFetchComplete());
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(Sdk().RemoteValue("New_GLD_Group"), "B");
    EXPECT_EQ(Sdk().RemoteValue("VisibleText"), "true");
    EXPECT_EQ(Sdk().RemoteValue("Speed"), "25");
    EXPECT_EQ(Sdk().RemoteValue("Missing"), "");
}

// One engine at a time: these runs build their own.
struct DataRun {
    // Engine and SDK are new in each run, while the folder and what was saved in it carry over.
    explicit DataRun(const TempFolder& folder) { test.engine.Statics<engine::Environment>().DataDir = folder.Path(); }
    TestEngine test;
};

TEST(LocalSdk, AMissingOrMalformedRemoteFileGivesNoValues)
{
    TempFolder folder;
    // The cases include an object cut off in the middle, an array where an object is expected, and
    // a value that is itself an object.
    for (const char* text : {"", "{\"New_GLD_Group\": ", "[\"B\"]", "{\"New_GLD_Group\": {\"nested\": 1}}"}) {
        DataRun run(folder);
        // Written after the engine starts, which is early enough because the file is read when the
        // fetch delay has passed.
        folder.Write("remote.json", text);
        engine::LogCapture log;
        run.test.Seconds(3.0);
        EXPECT_TRUE(LocalSdk::Current()->IsRemoteFetchComplete()) << text;
        EXPECT_EQ(LocalSdk::Current()->RemoteValue("New_GLD_Group"), "") << text;
        // Bad content is reported in exactly one log line and the fetch still completes, so code
        // waiting for it can go on.
        EXPECT_EQ(log.Count("remote.json"), 1) << text;
    }
    // Having no file is a normal state: the fetch completes and nothing is logged.
    std::filesystem::remove(folder.Path() / "remote.json");
    DataRun run(folder);
    engine::LogCapture log;
    run.test.Seconds(3.0);
    EXPECT_TRUE(LocalSdk::Current()->IsRemoteFetchComplete());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalSdkTest, AnalyticsAreAppendedAsTimestampedJsonLines)
{
    test.Seconds(0.5);
    Sdk().MissionStarted(3, {{"missionStartedType", std::string("new")}, {"CoinBalance", 40}});
    Sdk().LogEvent(4, "rvImpression", {{"lastMissionID", 3}, {"adReady", true}, {"location", std::string("Revive")}}, false, false);
    Sdk().LevelUp(4, {});
    Sdk().MissionComplete({{"missionID", 3}});
    Sdk().MissionFailed({{"missionID", 4}});
    // Read while the engine is still running, so events must reach the file as they are logged and
    // not at shutdown.
    const std::vector<nlohmann::ordered_json> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 5u);
    for (const nlohmann::ordered_json& line : lines) {
        EXPECT_TRUE(line["time"].is_string());
        // No time passes between the events, so they all carry the 0.5 s from the start of the
        // test.
        EXPECT_NEAR(line["realtime"].get<double>(), 0.5, 0.02);
    }
    EXPECT_EQ(lines[0]["type"], "missionStarted");
    EXPECT_EQ(lines[0]["mission"], 3);
    // Comparing the dumped text also checks that parameters keep the order they were passed in.
    EXPECT_EQ(lines[0]["params"].dump(), R"({"missionStartedType":"new","CoinBalance":40})");
    EXPECT_EQ(lines[1]["name"], "rvImpression");
    EXPECT_EQ(lines[1]["target"], 4);
    // Parameters keep their JSON type; a flag is not turned into text or a number.
    EXPECT_TRUE(lines[1]["params"]["adReady"].is_boolean());
    EXPECT_EQ(lines[2]["type"], "levelUp");
    EXPECT_EQ(lines[2]["level"], 4);
    EXPECT_EQ(lines[3]["type"], "missionComplete");
    EXPECT_EQ(lines[4]["type"], "missionFailed");
}

TEST(LocalSdk, TheRateUsPromptComesOncePerRunAndNeverAfterADeclineForGood)
{
    TempFolder folder;
    {
        // The inner scopes end one engine before the next begins, which is what makes them
        // separate runs.
        DataRun run(folder);
        LocalSdk& sdk = *LocalSdk::Current();
        EXPECT_TRUE(sdk.IsRateUsAllowed("RateUs"));
        sdk.ShowRateUs();
        EXPECT_TRUE(sdk.IsRateUsShowing());
        // Showing the prompt uses up this run's chance, even before it is answered.
        EXPECT_FALSE(sdk.IsRateUsAllowed("RateUs"));
        sdk.AnswerRateUs(LocalSdk::RateUsAnswer::Later);
        EXPECT_FALSE(sdk.IsRateUsShowing());
    }
    {
        DataRun run(folder);
        LocalSdk& sdk = *LocalSdk::Current();
        // "Later" blocks the prompt for one run only, so it is allowed again here.
        EXPECT_TRUE(sdk.IsRateUsAllowed("RateUs"));
        sdk.ShowRateUs();
        sdk.AnswerRateUs(LocalSdk::RateUsAnswer::Never);
        // "Never" is stored as a device preference, which outlives the engine and blocks the
        // prompt in the run below.
        EXPECT_EQ(engine::DevicePrefs::GetInt(engine::kRateUsNeverShowKey), 1);
    }
    DataRun run(folder);
    EXPECT_FALSE(LocalSdk::Current()->IsRateUsAllowed("RateUs"));
}
