#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/RegisterGame.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/persistence/GamePrefs.h"
#include "platform/core/AutoplayDriver.h"
#include "platform/app/Runner.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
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
            plan.stops = static_cast<int>(child["overrides"]["."]["MovingController"]["Objectives"].size());
    CountEnemies(root, plan.enemies);
    return plan;
}

}

TEST(Autoplay, WinsEveryShippedLevel)
{
    int levels = 0;
    while (std::filesystem::exists(std::filesystem::path(POPSHOT_CONTENT_DIR) / "levels" / ("Level" + std::to_string(levels + 1) + ".json")))
        ++levels;
    ASSERT_GE(levels, 3);
    testing_support::TempFolder data;
    engine::LogCapture log;
    engine::Options options = Headless(data);
    options.Autoplay = true;
    options.Level = 1;
    options.LastLevel = levels;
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
        EXPECT_EQ(line["arenas_finished"], plan.stops - 2) << line.dump();
        EXPECT_EQ(line["stops"], plan.stops) << line.dump();
        EXPECT_EQ(line["kills"], plan.enemies) << line.dump();
        EXPECT_GE(line["darts_thrown"].get<int>(), plan.enemies) << line.dump();
        EXPECT_TRUE(line.contains("headshots")) << line.dump();
        EXPECT_EQ(line["revives"], 0) << line.dump();
        EXPECT_GT(line["sim_seconds"].get<double>(), 5.0);
    }
    EXPECT_EQ(lines.back()["levels_won"], levels);
    // What the win screens paid is what the store holds.
    EXPECT_EQ(lines.back()["coins_paid"], lines.back()["coins_saved"]);
    EXPECT_EQ(lines.back()["coins_saved"].get<int>(), game::GamePrefs::GetCoins());
    EXPECT_EQ(game::GamePrefs::GetCurrentLevel(), levels);
}
