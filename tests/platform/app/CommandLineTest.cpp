/*
 * Runs the program through RunPopshot and judges it by exit code, standard output and standard
 * error; the last test calls the argument parser directly. Exit code 0 stands for success, 1 for
 * content with problems and 2 for a usage error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/CommandLine.h"
#include "support/Process.h"
#include "support/TestEngine.h"

using testing_support::RunPopshot;

TEST(PopshotBinary, HeadlessTenSecondsIsSixHundredFramesAndFiveHundredSteps)
{
    const auto result = RunPopshot("--headless --seconds 10");
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    // The search takes the last opening brace in the output, so the summary has to be the last
    // object printed and hold no nested object. Ten seconds give 600 frames at 60 a second and 500
    // fixed steps at 50 a second.
    const nlohmann::json line = nlohmann::json::parse(result.Out.substr(result.Out.rfind('{')));
    EXPECT_EQ(line["frames"], 600);
    EXPECT_EQ(line["fixedSteps"], 500);
}

TEST(PopshotBinary, CheckContentPassesTheShippedContentAndFailsABrokenCopy)
{
    const auto shipped = RunPopshot("--check-content");
    EXPECT_EQ(shipped.ExitCode, 0) << shipped.Out;

    testing_support::TempFolder folder;
    folder.Write("layers.json", R"({"layers": {"Default": 0}})");
    folder.Write("scenes/build.json", R"({"scenes": ["MainScene"], "start": "MainScene"})");
    folder.Write("scenes/MainScene.json", R"({"objects": []})");
    folder.Write("templates/Broken.json", R"({"name": "A", "components": [{"type": "NoSuchThing"}]})");
    const auto broken = RunPopshot("--check-content --content '" + folder.Path().string() + "'");
    EXPECT_EQ(broken.ExitCode, 1);
    EXPECT_NE(broken.Out.find("templates/Broken.json: /components/0/type: unknown component 'NoSuchThing'"), std::string::npos)
        << broken.Out;
}

TEST(PopshotBinary, UsageErrorsExitWithTwoAndOneLine)
{
    // "--frames 5" is well formed in itself and fails because --headless is absent.
    for (const char* arguments : {"--bogus", "--headless --frames", "--headless --seconds ten", "--frames 5", "--headless --frames -3"}) {
        const auto result = RunPopshot(arguments);
        EXPECT_EQ(result.ExitCode, 2) << arguments;
        EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;
        EXPECT_TRUE(result.Out.empty());
    }
    // With position 0, rfind can match nowhere but at the start, so this means "begins with".
    EXPECT_EQ(RunPopshot("--version").Out.rfind("popshot ", 0), 0u);
    EXPECT_NE(RunPopshot("--help").Out.find("--check-content"), std::string::npos);
}

TEST(CommandLine, ParsesTheRunOptions)
{
    std::string error;
    auto options = engine::ParseCommandLine({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "7"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->Headless);
    EXPECT_EQ(options->Frames, 120);
    EXPECT_EQ(options->DataDir, "/tmp/x");
    EXPECT_EQ(options->Seed, 7u);
    // Frames and seconds both set the length of a run, so giving the two together is refused.
    EXPECT_FALSE(engine::ParseCommandLine({"--headless", "--frames", "1", "--seconds", "2"}, error));
}
