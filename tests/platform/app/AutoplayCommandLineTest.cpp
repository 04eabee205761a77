/*
 * Tests the command line from both sides: ParseCommandLine is called on lists of arguments and its
 * options are read back, and the binary is run to check its exit code, its error text and the JSON
 * line it prints for a bot's run. For arguments it refuses, the parser returns an empty result and
 * puts a message in error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/CommandLine.h"
#include "support/Process.h"

TEST(AutoplayCommandLine, TakesALevelOrARangeOfLevels)
{
    std::string error;
    auto single = engine::ParseCommandLine({"--headless", "--autoplay", "--level", "4", "--seed", "3"}, error);
    ASSERT_TRUE(single) << error;
    EXPECT_TRUE(single->Autoplay);
    EXPECT_EQ(single->Level, 4);
    // A single level leaves the end of the range empty instead of repeating the level there.
    EXPECT_FALSE(single->LastLevel);

    auto range = engine::ParseCommandLine({"--headless", "--autoplay", "--levels", "2-5"}, error);
    ASSERT_TRUE(range) << error;
    EXPECT_EQ(range->Level, 2);
    EXPECT_EQ(range->LastLevel, 5);

    // Three kinds of refusal are mixed here: bot options without --autoplay, values that are
    // missing or malformed, such as 5-2 running backwards or a lone 3 for a range, and options
    // that exclude each other, such as --level with --levels.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--headless", "--level", "1"},
             {"--headless", "--autoplay", "--level", "0"},
             {"--headless", "--autoplay", "--level", "x"},
             {"--headless", "--autoplay", "--levels", "5-2"},
             {"--headless", "--autoplay", "--levels", "3"},
             {"--headless", "--autoplay", "--level", "1", "--levels", "1-2"},
             {"--headless", "--autoplay", "--seconds", "3"},
             {"--headless", "--autoplay", "--ad-choice", "sometimes"},
             {"--headless", "--autoplay", "--ad-choice"},
             {"--headless", "--ad-choice", "none"},
             {"--headless", "--hold-fire"}}) {
        // Emptied for each case, so that a message left by the one before cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(engine::ParseCommandLine(bad, error)) << bad.back();
        EXPECT_FALSE(error.empty());
    }
}

TEST(AutoplayCommandLine, ChoosesAdvertsAndHoldingFire)
{
    std::string error;
    auto defaults = engine::ParseCommandLine({"--headless", "--autoplay"}, error);
    ASSERT_TRUE(defaults) << error;
    // Without --ad-choice the bot alternates.
    EXPECT_EQ(defaults->Bot.Adverts, engine::AdvertChoice::Alternate);
    EXPECT_FALSE(defaults->Bot.HoldFire);
    const std::pair<const char*, engine::AdvertChoice> choices[] = {
        {"none", engine::AdvertChoice::None}, {"advert", engine::AdvertChoice::Advert}, {"alternate", engine::AdvertChoice::Alternate}};
    for (const auto& [name, choice] : choices) {
        auto parsed = engine::ParseCommandLine({"--headless", "--autoplay", "--ad-choice", name, "--hold-fire"}, error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->Bot.Adverts, choice) << name;
        EXPECT_TRUE(parsed->Bot.HoldFire);
    }
}

TEST(AutoplayCommandLine, TheBinaryWinsLevelOneAndPrintsItsLine)
{
    const auto result = testing_support::RunPopshot("--headless --autoplay --level 1");
    // Comes before the parse, which would throw on output that is not JSON and hide what the run
    // wrote to its error stream.
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const nlohmann::json line = nlohmann::json::parse(result.Out);
    EXPECT_EQ(line["level"], 1);
    EXPECT_EQ(line["result"], "won");
    EXPECT_EQ(line["arenas_finished"], 1) << "level one has one arena before its finish";
    for (const char* field : {"sim_seconds", "kills", "coins", "headshots", "darts_thrown"})
        EXPECT_TRUE(line.contains(field)) << field;
}

TEST(AutoplayCommandLine, APowerUpIsANumberTheCatalogueKnows)
{
    std::string error;
    auto parsed = engine::ParseCommandLine({"--headless", "--autoplay", "--power-up", "2"}, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->PowerUp, 2);
    // Below one, or not a whole number: these can be refused from the text alone.
    for (const char* bad : {"0", "-1", "x", "2.5"}) {
        error.clear();
        EXPECT_FALSE(engine::ParseCommandLine({"--headless", "--autoplay", "--power-up", bad}, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // Both numbers are valid by themselves; giving the option twice is what is refused.
    EXPECT_FALSE(engine::ParseCommandLine({"--headless", "--autoplay", "--power-up", "1", "--power-up", "2"}, error));

    // 99 is a well-formed number, and only the catalogue can tell that it is not on the list, so
    // this case runs the binary.
    const auto unknown = testing_support::RunPopshot("--headless --autoplay --level 1 --power-up 99");
    EXPECT_EQ(unknown.ExitCode, 2) << "a number past the catalogue's list is the command line's fault";
    EXPECT_NE(unknown.Err.find("--power-up"), std::string::npos) << unknown.Err;
}

TEST(AutoplayCommandLine, APowerUpIsTakenAndReported)
{
    const auto result = testing_support::RunPopshot("--headless --autoplay --level 1 --power-up 1");
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const nlohmann::json line = nlohmann::json::parse(result.Out);
    EXPECT_EQ(line["result"], "won");
    // Chosen by number but reported by name.
    EXPECT_EQ(line["power_up"], "Dynamite");
}

// A tester's jump: the ride starts at the chosen arena, or at the last for a number past it, in the
// window, a picture or the bot's run; a plain headless run has nobody to play it.
TEST(AutoplayCommandLine, AnArenaJumpIsANumberFromOneForTheWindowPicturesAndTheBot)
{
    std::string error;
    for (const std::vector<std::string>& good : {std::vector<std::string>{"--level", "15", "--arena", "3"},
                                                 {"--screenshot", "x.png", "--level", "16", "--arena", "9"},
                                                 {"--headless", "--autoplay", "--level", "17", "--arena", "2"}}) {
        const auto parsed = engine::ParseCommandLine(good, error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_TRUE(parsed->Arena) << good[0];
    }
    // Besides bad numbers and a repeated option, this has a headless run without the bot, and a
    // range of levels without it. Each list needs at least two entries because the failure message
    // prints bad[1].
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--arena", "0"},
                                                {"--arena", "x"},
                                                {"--arena", "1", "--arena", "2"},
                                                {"--headless", "--level", "15", "--arena", "2"},
                                                {"--levels", "1-3"}}) {
        error.clear();
        EXPECT_FALSE(engine::ParseCommandLine(bad, error)) << bad[0] << " " << bad[1];
        EXPECT_FALSE(error.empty());
    }
}

// Level 15 from its last arena: the bot meets the balloon finale at once and wins it.
TEST(AutoplayCommandLine, TheBotStartedAtTheLastArenaPlaysOnlyTheFinale)
{
    // Level 15 has fewer arenas than 99, so the ride starts at its last one. The fixed seed asks
    // for the same run each time.
    const auto result = testing_support::RunPopshot("--headless --autoplay --level 15 --arena 99 --seed 1");
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const nlohmann::json line = nlohmann::json::parse(result.Out);
    EXPECT_EQ(line["result"], "won") << line.dump();
    EXPECT_EQ(line["finale"], "balloons") << line.dump();
    EXPECT_EQ(line["kills"], 0) << "no arena before the finale was fought: " << line.dump();
    // The win has to come from the finale itself: no kills were made, yet it paid coins.
    EXPECT_GT(line["finale_coins"], 0) << line.dump();
}
