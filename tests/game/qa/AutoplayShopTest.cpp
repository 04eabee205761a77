/*
 * Plays a whole bot run on a prepared save and checks the bot's JSON report against the stored
 * preferences. One engine writes the coins and is gone before the Runner boots on the same folder,
 * which is all they share.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "game/RegisterGame.h"
#include "game/persistence/GamePrefs.h"
#include "platform/app/Runner.h"
#include "platform/core/AutoplayDriver.h"
#include "support/TestEngine.h"

namespace {

// The seeding engine ends with this function, and the coins must be on disk by then for the Runner
// to find them.
void SaveCoins(const testing_support::TempFolder& data, int coins)
{
    testing_support::TestEngine seed;
    seed.engine.Statics<engine::Environment>().DataDir = data.Path();
    game::GamePrefs::IncreaseCoins(coins);
}

}

// The bot opens the shop from the start screen, buys the one common skin 600 coins allow, flicks
// through the rare and epic pages, closes the shop and plays the level with the skin it won.
TEST(AutoplayShop, BuysWhatTheCoinsAllowThenPlaysWithTheNewSkin)
{
    testing_support::TempFolder data;
    SaveCoins(data, 600);
    engine::Options options;
    options.Headless = true;
    options.DataDir = data.Path().string();
    options.ContentDir = POPSHOT_CONTENT_DIR;
    options.Seed = 1;
    options.Autoplay = true;
    // First and last level are the same, so the report is two lines: the shop, then one level.
    options.Level = 1;
    options.LastLevel = 1;
    options.Bot.Shop = true;
    engine::Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Boot(game::RegisterGame, error)) << error;
    std::vector<nlohmann::json> lines;
    // Gives up after 18,000 frames, five minutes at 60 frames a second, so a stuck bot fails the
    // test instead of hanging it.
    for (int frame = 0; frame < 60 * 300 && !runner.Autoplay()->Finished(); ++frame) {
        runner.RunFrames(1);
        for (const std::string& line : runner.Autoplay()->TakeLines())
            lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_TRUE(runner.Autoplay()->Finished());
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json& shop = lines[0];
    EXPECT_EQ(shop["event"], "shop") << shop.dump();
    EXPECT_EQ(shop["coins_before"], 600);
    EXPECT_EQ(shop["spent"], 250);
    // 600 - 250 = 350, the balance the final coin check builds on by adding the level's pay.
    EXPECT_EQ(shop["coins_after"], 350);
    const int epicAdverts = shop["epic_adverts"];
    ASSERT_EQ(shop["unlocked"].size(), 1u) << shop.dump();
    const int won = shop["unlocked"][0];
    // Skins 0 to 8 are the common ones.
    EXPECT_TRUE(won >= 0 && won < 9) << won;
    EXPECT_EQ(shop["skin"], won);
    EXPECT_EQ(shop["epic_watched"], epicAdverts) << "each epic advert watched counts once";
    EXPECT_EQ(lines[1]["result"], "won") << lines[1].dump();
    EXPECT_EQ(game::GamePrefs::GetCurentSkin(), won);
    EXPECT_EQ(game::GamePrefs::GetCoins(), 350 + lines[1]["paid"].get<int>());
}
