/*
 * Checks the screenshot mode inside the test process: RunPopshot calls the program's main
 * function, and the tests read the picture file or the exit code it leaves. One test boots a
 * headless Runner to show that it creates no renderer, and the last one calls the parser with bad
 * and good screenshot flags.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/RegisterGame.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Runner.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Plays the part of the shell: puts the program name first, runs the main function and returns its
// exit code, with log and standard output held back.
int RunPopshot(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "popshot");
    // The pointers lead into the strings of arguments, so they are taken after the insert, which
    // moves the strings, and the vector must stay unchanged until RunMain returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    LogCapture quiet;
    testing::internal::CaptureStdout();
    const int code = RunMain(static_cast<int>(argv.size()), argv.data(), game::RegisterGame);
    testing::internal::GetCapturedStdout();
    return code;
}

// Reads four bytes, highest first. The cast matters for bytes above 127: 200 is stored as 00 00 00
// C8, and C8 as a signed char would be negative and fill the upper bits with ones.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}

TEST(Screenshot, WritesAPictureOfTheRequestedSizeWithNoDisplay)
{
    testing_support::TempFolder folder;
    const std::string file = (folder.Path() / "shot.png").string();
    ASSERT_EQ(RunPopshot({"--screenshot", file, "--size", "120x200", "--at", "0.5", "--content", POPSHOT_CONTENT_DIR}), 0);
    const std::string bytes = folder.Read("shot.png");
    // A PNG starts with 8 signature bytes, then 4 for the length and 4 for the name of its first
    // chunk. The width follows at 16 and the height at 20, so 24 bytes are needed.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(BigEndian(bytes, 16), 120u);
    EXPECT_EQ(BigEndian(bytes, 20), 200u);
    // No partly written file may stay beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
    EXPECT_FALSE(Renderer::ContextIsCurrent()) << "the context is closed after the picture";
}

TEST(Screenshot, AFolderThatCannotBeWrittenIsAnErrorNotACrash)
{
    testing_support::TempFolder folder;
    // The parent folders do not exist, and the program is expected to report that rather than
    // create them.
    EXPECT_EQ(RunPopshot({"--screenshot", (folder.Path() / "no" / "such" / "shot.png").string(), "--size", "32x32", "--content",
                   POPSHOT_CONTENT_DIR}),
              1);
}

TEST(Screenshot, HeadlessRunsNeedNoGraphics)
{
    Options options;
    options.Headless = true;
    options.ContentDir = POPSHOT_CONTENT_DIR;
    Runner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Boot(game::RegisterGame, error)) << error;
    runner.RunFrames(3);
    EXPECT_EQ(runner.GetEngine().GetSystem<Renderer>(), nullptr);
    EXPECT_FALSE(Renderer::ContextIsCurrent());
}

TEST(Screenshot, FlagsAreCheckedWithClearMessages)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // 10x10 has the right form but is refused for its size, with the same message as a value that
    // is no size at all.
    const Case cases[] = {
        {{"--size", "10x10", "--screenshot", "a.png"}, "--size needs WIDTHxHEIGHT"},
        {{"--screenshot", "a.png", "--size", "wide"}, "--size needs WIDTHxHEIGHT"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at needs a number of seconds"},
        {{"--at", "2"}, "--at and --size need --screenshot"},
        {{"--screenshot", "a.png", "--headless", "--frames", "3"}, "--screenshot takes its moment from --at"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--level", "0"}, "--level needs a level number from 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.arguments, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    const std::optional<Options> options = ParseCommandLine({"--screenshot", "s.png", "--level", "1", "--at", "3", "--size", "270x480"}, error);
    ASSERT_TRUE(options) << error;
    // --headless was not given, so --screenshot has to imply it.
    EXPECT_TRUE(options->Headless);
    EXPECT_EQ(options->Width, 270);
    EXPECT_EQ(options->Height, 480);
    EXPECT_EQ(options->Level, 1);
    EXPECT_DOUBLE_EQ(*options->At, 3.0);
}
