#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/RegisterGame.h"
#include "game/flow/Player.h"
#include "game/persistence/GamePrefs.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "platform/core/AutoplayDriver.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/TestEngine.h"

namespace {

nlohmann::json Stop(const std::string& name, float z, const nlohmann::json& objectives, nlohmann::json children)
{
    nlohmann::json arena = {{"type", "MovingArena"}};
    if (!objectives.empty())
        arena["Objectives"] = objectives;
    children.insert(children.begin(), {{"template", "route/Platform"}});
    return {{"name", name},
            {"position", {0, 0, z}},
            {"components", {{{"type", "SplineControlPoint"}, {"AutoHandleDistance", 0}}, arena}},
            {"children", children}};
}

// Two arenas of two grunts each, close enough to reach the rider within seconds, then the finish.
std::string TwoArenaLevel()
{
    nlohmann::json route = nlohmann::json::array();
    route.push_back(Stop("Start", 0, nlohmann::json::array(), nlohmann::json::array()));
    for (int arena = 1; arena <= 2; ++arena) {
        const std::string name = "Arena" + std::to_string(arena);
        nlohmann::json children = nlohmann::json::array();
        nlohmann::json objectives = nlohmann::json::array();
        for (int grunt = 1; grunt <= 2; ++grunt) {
            const std::string gruntName = "Grunt" + std::to_string(grunt);
            children.push_back({{"template", "enemies/Grunt"},
                                {"name", gruntName},
                                {"position", {grunt == 1 ? -1.5 : 1.5, 0, 8}},
                                {"rotation", {0, 180, 0}},
                                {"overrides", {{".", {{"Enemy", {{"MoveSpeed", 2.5}}}}}}}});
            objectives.push_back("Route/" + name + "/" + gruntName);
        }
        route.push_back(Stop(name, 40.0f * static_cast<float>(arena), objectives, children));
    }
    route.push_back(Stop("Finish", 120, {"Route/Finish/Win"}, {{{"name", "Win"}, {"position", {0, 0, 6}}, {"components", {{{"type", "WinObjective"}}}}}}));
    const nlohmann::json level = {
        {"name", "Level1"},
        {"children",
         {{{"name", "Route"}, {"components", {{{"type", "Spline"}}}}, {"children", route}},
          {{"template", "player/Rig"},
           {"name", "PlayerRig"},
           {"overrides",
            {{".",
              {{"SplineFollower", {{"Spline", "Route"}}},
               {"MovingController", {{"Objectives", {"Route/Start", "Route/Arena1", "Route/Arena2", "Route/Finish"}}}}}}}}}}}};
    return level.dump(2);
}

// What the test saw of one death: the arena it happened in and what the revive left behind.
struct Death {
    std::string arena;
    bool revived = false;
    float healthAfterRevive = 0.0f;
    int aliveInArenaAfterRevive = -1;
};

}

// The bot never throws: the grunts kill the rider, the advert revives it once per try with 200
// health past the arena it died in, the next death takes the restart, and the same level loads again.
TEST(Autoplay, HoldingFireLosesRevivesOnceAndRestartsTheSameLevel)
{
    testing_support::TempFolder content;
    std::filesystem::copy(POPSHOT_CONTENT_DIR, content.Path(), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    content.Write("levels/Level1.json", TwoArenaLevel());
    testing_support::TempFolder data;
    engine::LogCapture log;
    engine::Options options;
    options.Headless = true;
    options.DataDir = data.Path().string();
    options.ContentDir = content.Path().string();
    options.Seed = 1;
    options.Autoplay = true;
    options.Level = 1;
    options.LastLevel = 1;
    options.Bot.HoldFire = true;
    options.Bot.Adverts = engine::AdvertChoice::Advert;
    engine::Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Boot(game::RegisterGame, error)) << error;

    std::vector<nlohmann::json> lines;
    std::vector<Death> deaths;
    engine::Ref<game::Player> watched;
    const auto currentArena = [] {
        const game::MovingController* mover = game::MovingController::Instance();
        return mover ? mover->ActualArena.Get() : nullptr;
    };
    for (int frame = 0; frame < 60 * 600 && !runner.Autoplay()->Finished(); ++frame) {
        runner.RunFrames(1);
        for (const std::string& line : runner.Autoplay()->TakeLines())
            lines.push_back(nlohmann::json::parse(line));
        game::Player* player = game::Player::Instance();
        if (!player || watched == player)
            continue;
        // Each reloaded scene brings its own player.
        watched = player;
        player->WasKilled.Add(*player, [&] {
            const game::MovingArena* arena = currentArena();
            deaths.push_back({arena ? arena->Object().Name() : ""});
        });
        player->OnRevied.Add(*player, [&, player] {
            const game::MovingArena* arena = currentArena();
            if (deaths.empty())
                deaths.push_back({"a revive without a death"});
            deaths.back().revived = true;
            deaths.back().healthAfterRevive = player->CurentHealth;
            deaths.back().aliveInArenaAfterRevive = arena ? arena->GetCurentAlived() : -1;
        });
    }
    ASSERT_TRUE(runner.Autoplay()->Finished());

    // Three tries, each lost after one revive; nothing killed, nothing paid.
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t attempt = 0; attempt < lines.size(); ++attempt) {
        const nlohmann::json& line = lines[attempt];
        EXPECT_EQ(line["level"], 1) << line.dump();
        EXPECT_EQ(line["result"], "lost") << line.dump();
        EXPECT_EQ(line["attempt"], attempt + 1) << line.dump();
        EXPECT_EQ(line["revives"], 1) << line.dump();
        EXPECT_EQ(line["arenas_finished"], 1) << line.dump();
        EXPECT_EQ(line["kills"], 0) << line.dump();
        EXPECT_EQ(line["paid"], 0) << line.dump();
    }

    // Each try: a death in the first arena, revived at full revive health with that arena cleared
    // though no grunt was killed, then a death in the second, which restarts.
    ASSERT_EQ(deaths.size(), 6u);
    for (std::size_t i = 0; i < deaths.size(); ++i) {
        const bool first = i % 2 == 0;
        EXPECT_EQ(deaths[i].arena, first ? "Arena1" : "Arena2") << i;
        EXPECT_EQ(deaths[i].revived, first) << i;
        if (!first)
            continue;
        EXPECT_EQ(deaths[i].healthAfterRevive, 200.0f) << i;
        EXPECT_EQ(deaths[i].aliveInArenaAfterRevive, 0) << i;
    }

    // The lost level was not advanced: the first load and each of the three restarts built the same
    // key and no other, and no coins were saved.
    EXPECT_EQ(log.Count("level 'Level1' created"), 4);
    EXPECT_EQ(log.Count("' created"), 4);
    EXPECT_EQ(game::GamePrefs::GetCurrentLevel(), 0);
    EXPECT_EQ(game::GamePrefs::GetCoins(), 0);
}
