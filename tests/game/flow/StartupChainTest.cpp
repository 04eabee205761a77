#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "game/RegisterGame.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/route/ChangeRoad.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "platform/core/AutoplayDriver.h"
#include "platform/app/Runner.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/spline/Spline.h"
#include "support/AnalyticsTable.h"
#include "support/Memory.h"
#include "support/TestEngine.h"

namespace {

engine::Options Headless(const testing_support::TempFolder& data)
{
    engine::Options options;
    options.Headless = true;
    options.DataDir = data.Path().string();
    options.ContentDir = POPSHOT_CONTENT_DIR;
    return options;
}

// Seconds of simulated time at which a log line first appeared; negative when it never did.
struct Timeline {
    std::vector<std::pair<std::string, float>> seen;
    float At(const std::string& fragment) const
    {
        for (const auto& [line, at] : seen)
            if (line.find(fragment) != std::string::npos)
                return at;
        return -1.0f;
    }
};

Timeline RunAndWatch(engine::Runner& runner, engine::LogCapture& log, double seconds)
{
    Timeline timeline;
    std::size_t read = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        runner.RunFrames(1);
        for (; read < log.Lines().size(); ++read)
            timeline.seen.emplace_back(log.Lines()[read].Text, engine::Time::RealtimeSinceStartup());
    }
    return timeline;
}

}

TEST(StartupChain, RemoteValuesThenFlagsThenTheLevelKeyThenTheTap)
{
    testing_support::TempFolder data;
    engine::LogCapture log;
    engine::Runner runner(Headless(data));
    std::string error;
    ASSERT_TRUE(runner.Boot(game::RegisterGame, error)) << error;
    EXPECT_EQ(runner.GetEngine().ActiveSceneName(), "Startup");

    const Timeline timeline = RunAndWatch(runner, log, 4.0);
    EXPECT_EQ(runner.GetEngine().ActiveSceneName(), "MainScene");
    const float loading = timeline.At("loading level 'Level1'");
    const float created = timeline.At("level 'Level1' created");
    const float waiting = timeline.At("waiting for the first tap");
    ASSERT_GT(loading, 0.0f);
    // The local SDK's fetch completes well before the five-second time-out.
    EXPECT_LT(loading, 3.0f);
    EXPECT_GT(created, loading);
    EXPECT_NEAR(waiting - created, 0.1f, 0.02f);
    // The cached flags were written before the key was chosen.
    EXPECT_EQ(game::GamePrefs::GetCurentGldGroup(), "C");
    EXPECT_EQ(game::GamePrefs::GetMoveSpeed(), 25.0f);
    game::GameManager* manager = game::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsWaitingForTap());

    runner.GetEngine().GetInput().PressFinger(0, engine::Input::ScreenSize() * 0.5f);
    runner.RunFrames(2);
    EXPECT_FALSE(manager->IsWaitingForTap());
    EXPECT_TRUE(log.Contains("playing"));

    std::ifstream analytics(data.Path() / "analytics.jsonl");
    std::string text((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"missionStarted\""), std::string::npos);
}

TEST(StartupChain, OfflineTheLevelLoadsAfterTheTimeOut)
{
    testing_support::TempFolder data;
    engine::LogCapture log;
    engine::Options options = Headless(data);
    options.Offline = true;
    engine::Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Boot(game::RegisterGame, error)) << error;
    const Timeline timeline = RunAndWatch(runner, log, 7.0);
    const float loading = timeline.At("loading level 'Level1'");
    EXPECT_NEAR(loading, 5.0f, 0.1f);
    EXPECT_GT(timeline.At("waiting for the first tap"), loading);
}

namespace {

// What a level's file says the bot must get through: the rider's stops and the enemies to kill.
struct LevelPlan {
    int stops = 0;
    int enemies = 0;
    // Stops the rider passes without pausing (a power-up stop finishes on arrival).
    int passed = 0;
    // A fork: which arenas and enemies the ride meets depends on the road the bot takes.
    bool forked = false;
};

void CountEnemies(const nlohmann::json& node, int& enemies)
{
    if (node.value("template", "").starts_with("enemies/"))
        ++enemies;
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
        CountEnemies(child, enemies);
}

LevelPlan PlanOf(int level)
{
    std::ifstream file(std::filesystem::path(POPSHOT_CONTENT_DIR) / "levels" / ("Level" + std::to_string(level) + ".json"));
    const nlohmann::json root = nlohmann::json::parse(file);
    LevelPlan plan;
    for (const nlohmann::json& child : root["children"])
        if (child.value("template", "") == "player/Rig")
            for (const nlohmann::json& stop : child["overrides"]["."]["MovingController"]["Objectives"]) {
                ++plan.stops;
                plan.passed += stop.get<std::string>().ends_with("PowerUpStop") ? 1 : 0;
            }
    CountEnemies(root, plan.enemies);
    plan.forked = root.dump().find("\"ChangeRoad\"") != std::string::npos;
    return plan;
}

std::vector<int> ShippedLevelNumbers()
{
    std::vector<int> levels;
    while (std::filesystem::exists(std::filesystem::path(POPSHOT_CONTENT_DIR) / "levels" / ("Level" + std::to_string(levels.size() + 1) + ".json")))
        levels.push_back(static_cast<int>(levels.size()) + 1);
    return levels;
}

// The analytics names of the rider's stops on the road it ended on: the number from one, or the custom id.
std::vector<std::string> PlatformNames()
{
    std::vector<std::string> names;
    const game::MovingController* mover = game::MovingController::Instance();
    for (std::size_t i = 0; mover && i < mover->Objectives.size(); ++i) {
        const game::MovingArena* arena = mover->Objectives[i].Get();
        const std::string name = arena && arena->CostomArenaId ? arena->CostomIdName : std::to_string(i + 1);
        if (name != "!")
            names.push_back(name);
    }
    return names;
}

// Seeds differ from level to level, so the suite covers several hands.
constexpr std::uint64_t kShippedLevelSeeds[] = {1, 7, 4242};

// One bot run of a shipped level. `road` names the fork's side the seed makes the bot take where a
// level's both roads are played ("" where one run covers the level).
struct ShippedRun {
    int level = 0;
    std::uint64_t seed = 0;
    std::string road;
};

void PrintTo(const ShippedRun& run, std::ostream* out)
{
    *out << "level " << run.level << ", seed " << run.seed << (run.road.empty() ? "" : ", the " + run.road + " road");
}

// The fork level is ridden both ways: the bot takes the left sign for an odd seed, the right for an even.
constexpr int kBothRoadsLevel = 21;

std::vector<ShippedRun> ShippedRuns()
{
    std::vector<ShippedRun> runs;
    for (int level : ShippedLevelNumbers())
        runs.push_back({level, kShippedLevelSeeds[level % 3], ""});
    if (kBothRoadsLevel <= static_cast<int>(runs.size())) {
        runs[kBothRoadsLevel - 1].road = runs[kBothRoadsLevel - 1].seed % 2 == 1 ? "left" : "right";
        const std::uint64_t other = runs[kBothRoadsLevel - 1].seed + 1;
        runs.push_back({kBothRoadsLevel, other, other % 2 == 1 ? "left" : "right"});
    }
    return runs;
}

class ShippedLevel : public ::testing::TestWithParam<ShippedRun> {};

}

TEST(Autoplay, ShipsAtLeastTheFirstThreeLevelsAndCountsThemAll)
{
    EXPECT_GE(ShippedLevelNumbers().size(), 3u);
    std::ifstream scene(std::filesystem::path(POPSHOT_CONTENT_DIR) / "scenes" / "MainScene.json");
    const std::string text((std::istreambuf_iterator<char>(scene)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"CountLevel\": " + std::to_string(ShippedLevelNumbers().size())), std::string::npos)
        << "the level loader's count is the number of shipped levels";
}

TEST_P(ShippedLevel, TheBotWinsIt)
{
    const int level = GetParam().level;
    testing_support::TempFolder data;
    engine::LogCapture log;
    engine::Options options = Headless(data);
    options.Autoplay = true;
    options.Level = level;
    options.LastLevel = level;
    options.Seed = GetParam().seed;
    engine::Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Boot(game::RegisterGame, error)) << error;
    const int coinsAtStart = game::GamePrefs::GetCoins();
    std::vector<nlohmann::json> lines;
    for (int frame = 0; frame < 60 * 400 && !runner.Autoplay()->Finished(); ++frame) {
        runner.RunFrames(1);
        for (const std::string& line : runner.Autoplay()->TakeLines())
            lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_TRUE(runner.Autoplay()->Finished()) << (lines.empty() ? std::string("no level played") : lines.back().dump());
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json& line = lines.front();
    EXPECT_EQ(line["level"], level);
    EXPECT_EQ(line["result"], "won") << line.dump();
    const LevelPlan plan = PlanOf(level);
    EXPECT_TRUE(line.contains("headshots")) << line.dump();
    EXPECT_TRUE(line.contains("bonus_kills")) << line.dump();
    EXPECT_TRUE(line.contains("power_up")) << line.dump();
    // At most one revive; a revive finishes the arena where the rider died with its last enemies unkilled.
    EXPECT_LE(line["revives"].get<int>(), 1) << line.dump();
    if (plan.forked) {
        // The sign the bot meant is the one the fork took, and the ride went on along that road.
        const game::ChangeRoad* fork = runner.GetEngine().FindComponent<game::ChangeRoad>(true);
        ASSERT_NE(fork, nullptr);
        EXPECT_TRUE(fork->IsShoted()) << line.dump();
        const std::string side = fork->GoLeft ? "left" : "right";
        EXPECT_EQ(line["forks"], nlohmann::json::array({side})) << line.dump();
        if (!GetParam().road.empty())
            EXPECT_EQ(side, GetParam().road) << line.dump();
        const std::string chosen = fork->ChosenRoad().Spline ? fork->ChosenRoad().Spline->Object().Name() : "";
        EXPECT_EQ(line["roads"].empty() ? std::string("Route") : line["roads"].front().get<std::string>(), chosen) << line.dump();
    }
    if (line["revives"] == 0 && !plan.forked) {
        // Every stop but the start and the finish is an arena fought through (or a power-up stop).
        EXPECT_EQ(line["arenas_finished"], plan.stops - 2) << line.dump();
        EXPECT_EQ(line["stops"], plan.stops - plan.passed) << line.dump();
        EXPECT_EQ(line["kills"], plan.enemies) << line.dump();
    }
    EXPECT_GT(line["sim_seconds"].get<double>(), 5.0);
    // What the win screen paid is what the store gained.
    EXPECT_EQ(game::GamePrefs::GetCoins() - coinsAtStart, line["paid"].get<int>());
    EXPECT_EQ(game::GamePrefs::GetCurrentLevel(), level);
    // The level's own analytics, each line against the table of moments.
    testing_support::LevelAnalytics expected;
    expected.Level = level;
    expected.Platforms = PlatformNames();
    expected.RoadMayChange = runner.GetEngine().FindComponent<game::ChangeRoad>(true) != nullptr;
    expected.Revives = line["revives"].get<int>();
    expected.AdvertPayout = line["paid"] != line["coins"];
    expected.CoinsAtStart = coinsAtStart;
    testing_support::ExpectLevelAnalytics(testing_support::ReadAnalytics(data.Path() / "analytics.jsonl"), expected);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevel, ::testing::ValuesIn(ShippedRuns()), [](const ::testing::TestParamInfo<ShippedRun>& info) {
    const std::string name = "Level" + std::to_string(info.param.level);
    return info.param.road.empty() ? name : name + (info.param.road == "left" ? "LeftRoad" : "RightRoad");
});

namespace {

int SoakLevelCount()
{
    return static_cast<int>(ShippedLevelNumbers().size());
}

// The bot plays every shipped level in one run and wins each as its file says it should.
void WinEveryLevel(int levels, std::uint64_t seed)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing_support::TempFolder data;
    engine::LogCapture log;
    engine::Options options = Headless(data);
    options.Autoplay = true;
    options.Level = 1;
    options.LastLevel = levels;
    options.Seed = seed;
    engine::Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Boot(game::RegisterGame, error)) << error;
    std::vector<nlohmann::json> lines;
    for (int frame = 0; frame < levels * 60 * 200 && !runner.Autoplay()->Finished(); ++frame) {
        runner.RunFrames(1);
        for (const std::string& line : runner.Autoplay()->TakeLines())
            lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_TRUE(runner.Autoplay()->Finished()) << (lines.empty() ? std::string("no level played") : lines.back().dump());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(levels + 1));
    for (int level = 1; level <= levels; ++level) {
        const nlohmann::json& line = lines[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(line["level"], level);
        EXPECT_EQ(line["result"], "won") << line.dump();
        const LevelPlan plan = PlanOf(level);
        // Every stop but the start and the finish is an arena fought through.
        EXPECT_TRUE(line.contains("headshots")) << line.dump();
        EXPECT_LE(line["revives"].get<int>(), 1) << line.dump();
        // A revive finishes the arena where the rider died, with its last enemies unkilled.
        if (line["revives"] == 0 && !plan.forked) {
            EXPECT_EQ(line["arenas_finished"], plan.stops - 2) << line.dump();
            EXPECT_EQ(line["stops"], plan.stops - plan.passed) << line.dump();
            EXPECT_EQ(line["kills"], plan.enemies) << line.dump();
            EXPECT_GE(line["darts_thrown"].get<int>(), plan.enemies) << line.dump();
        }
        EXPECT_GT(line["sim_seconds"].get<double>(), 5.0);
    }
    EXPECT_EQ(lines.back()["levels_won"], levels);
    // What the win screens paid is what the store holds.
    EXPECT_EQ(lines.back()["coins_paid"], lines.back()["coins_saved"]);
    EXPECT_EQ(lines.back()["coins_saved"].get<int>(), game::GamePrefs::GetCoins());
    EXPECT_EQ(game::GamePrefs::GetCurrentLevel(), levels);
}

// The soak's seeds: POPSHOT_SOAK_SEEDS (scripts/soak sets several), else one, as in CI.
std::vector<std::uint64_t> SoakSeeds()
{
    std::vector<std::uint64_t> seeds;
    std::istringstream list(std::getenv("POPSHOT_SOAK_SEEDS") ? std::getenv("POPSHOT_SOAK_SEEDS") : "1");
    for (std::uint64_t seed = 0; list >> seed;)
        seeds.push_back(seed);
    return seeds.empty() ? std::vector<std::uint64_t>{1} : seeds;
}

}

// The soak (scripts/soak): every seed's run in this one process, with the live heap back where it started
// after each. The per-level cases above already play every level, so it runs only when asked for.
TEST(Autoplay, WinsEveryShippedLevelWithFlatMemory)
{
    if (!std::getenv("POPSHOT_SOAK_SEEDS"))
        GTEST_SKIP() << "set POPSHOT_SOAK_SEEDS (scripts/soak) to soak";
    const int levels = SoakLevelCount();
    ASSERT_GE(levels, 3);
    const std::size_t before = testing_support::LiveHeapBytes();
    for (std::uint64_t seed : SoakSeeds()) {
        WinEveryLevel(levels, seed);
        const std::size_t after = testing_support::LiveHeapBytes();
        EXPECT_LT(after, before + (8u << 20)) << "live heap grew from " << before << " to " << after << " bytes after seed " << seed;
        std::cout << nlohmann::json({{"event", "soak"}, {"seed", seed}, {"levels", levels}, {"heap_before", before}, {"heap_after", after}}).dump()
                  << std::endl;
    }
}

