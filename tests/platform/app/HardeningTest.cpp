/*
 * Feeds the program and some of its parts damaged, oversized or missing input and expects a clear
 * message and a definite exit code instead of a crash or a silent run. Most tests start the
 * program through RunPopshot with files from a TempFolder; the font, command line and analytics
 * tests also call engine code in this process. The record and replay test chains several runs,
 * each using a file made from the first run's recording.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "platform/app/CommandLine.h"
#include "platform/core/Environment.h"
#include "platform/render/FontFile.h"
#include "platform/sdk/LocalSdk.h"
#include "support/Process.h"
#include "support/TestEngine.h"

using testing_support::RunPopshot;
using testing_support::TempFolder;

namespace {

// Gives the whole font file as bytes. A file that cannot be opened gives an empty vector, which
// the size assertion in the FontFile test turns into a failure.
std::vector<unsigned char> ShippedFont()
{
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Lists 32 to 126 and 160 to 255, 95 + 96 = 191 code points. The gap from 127 to 159 holds control
// characters, which have no glyph to look for.
std::vector<std::uint32_t> BakedCharacters()
{
    std::vector<std::uint32_t> codepoints;
    for (std::uint32_t c = 32; c < 256; ++c)
        if (c < 127 || c >= 160)
            codepoints.push_back(c);
    return codepoints;
}

}

TEST(FontFile, PassesTheShippedFontAndRefusesDamagedCopies)
{
    const std::vector<unsigned char> font = ShippedFont();
    ASSERT_GT(font.size(), 100'000u);
    engine::FontFile checker;
    EXPECT_EQ(checker.Check(font, BakedCharacters()), "");
    EXPECT_NE(checker.GlyphOf('A'), 0);

    // Two copies are cut short, one is 4096 bytes of 0xff and one is empty, so both truncated and
    // meaningless data must produce a message.
    const std::vector<std::vector<unsigned char>> damaged = {
        {font.begin(), font.begin() + 5000},
        {font.begin(), font.begin() + font.size() / 2},
        std::vector<unsigned char>(4096, 0xff),
        {},
    };
    for (const std::vector<unsigned char>& copy : damaged)
        EXPECT_NE(checker.Check(copy, BakedCharacters()), "") << copy.size();
    // The fixed seed makes the 200 damaged copies the same on each run, so a failing round can be
    // repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<unsigned char> copy = font;
        // The writes stay within the first 4096 bytes, where a TrueType file keeps its table
        // directory with the offsets and lengths a reader follows. A random byte may equal the old
        // one or do no harm, so the result of Check is not asserted.
        for (int flip = 0; flip < 20; ++flip)
            copy[random() % 4096] = static_cast<unsigned char>(random());
        engine::FontFile each;
        each.Check(copy, BakedCharacters());  // never reads out of bounds (the sanitizers watch)
    }
}

TEST(PopshotBinary, ADamagedFontGivesAClearMessageAndNoCrash)
{
    TempFolder folder;
    const std::vector<unsigned char> font = ShippedFont();
    folder.Write("cut.ttf", std::string(font.begin(), font.begin() + 3000));
    const std::string picture = (folder.Path() / "x.png").string();
    // The second argument is shell text that goes in front of the program, here an environment
    // variable naming the cut font.
    const auto result = RunPopshot("--screenshot '" + picture + "' --at 1", "POPSHOT_FONT='" + (folder.Path() / "cut.ttf").string() + "'");
    // Either exit code is accepted, since the test is about ending normally and naming the damaged
    // file; death by a signal would give another code.
    EXPECT_TRUE(result.ExitCode == 0 || result.ExitCode == 1) << result.ExitCode;
    EXPECT_NE(result.Err.find("cut.ttf is damaged"), std::string::npos) << result.Err;
}

TEST(PopshotBinary, WithoutADisplayTheWindowIsAClearErrorNotAnInvisibleRun)
{
    // Both display variables are removed and the SDL driver choice is emptied, so no window system
    // is named. If the program ran on unseen, timeout would stop it after 60 seconds and return
    // 124, which fails the check for 1.
    const auto result = RunPopshot("--seed 1", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= timeout 60");
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Err.find("cannot open a window"), std::string::npos) << result.Err;
}

TEST(CommandLine, TheBotAlwaysRunsHeadlessAndHugeDurationsAreRefused)
{
    std::string error;
    // --headless is left out on purpose: --autoplay has to switch it on by itself.
    const auto bot = engine::ParseCommandLine({"--autoplay", "--level", "2"}, error);
    ASSERT_TRUE(bot) << error;
    EXPECT_TRUE(bot->Headless);
    // 1e308 is a finite double, so it reads as a number, but multiplied by 60 frames a second it
    // overflows. It must be refused while parsing, with the flag named in the error.
    EXPECT_FALSE(engine::ParseCommandLine({"--headless", "--seconds", "1e308"}, error));
    EXPECT_NE(error.find("--seconds"), std::string::npos);
    const auto result = RunPopshot("--headless --seconds 1e308");
    EXPECT_EQ(result.ExitCode, 2);
}

TEST(Analytics, AnEventCutShortNeverGluesTheNextOneAndTheLogRotates)
{
    TempFolder folder;
    testing_support::TestEngine test;
    // The data folder has to be set before the first event, because the log is looked for there.
    test.engine.Statics<engine::Environment>().DataDir = folder.Path();
    engine::LocalSdk* sdk = engine::LocalSdk::Current();
    ASSERT_NE(sdk, nullptr);
    // The file ends in the middle of its second record, without a newline, as after an interrupted
    // write.
    folder.Write("analytics.jsonl", "{\"type\":\"event\"}\n{\"type\":\"ev");
    sdk->LevelUp(3, {});
    std::ifstream lines(folder.Path() / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    // One whole old record and the new one make two lines. The cut piece must be gone: kept on a
    // line of its own it would not parse, and glued to the new event it would spoil that as well.
    EXPECT_EQ(count, 2);

    // 5 << 20 is 5,242,880 bytes, enough to make the next event move the old log to
    // analytics.jsonl.1 and start a new one. The limit of 1000 bytes shows that the new file holds
    // little more than that event.
    folder.Write("analytics.jsonl", std::string(5 << 20, 'x') + "\n");
    sdk->LevelUp(4, {});
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "analytics.jsonl.1"));
    EXPECT_LT(std::filesystem::file_size(folder.Path() / "analytics.jsonl"), 1000u);
}

TEST(PopshotBinary, AReadOnlyOrFullDataFolderFailsTheRun)
{
    TempFolder data;
    // A file size limit of 0 makes writes to files fail as on a full disk. The signal XFSZ must be
    // ignored first, since by default it would kill the program before it could see the error and
    // return 1.
    const auto result = RunPopshot("--headless --seconds 8 --data-dir '" + data.Path().string() + "'", "trap '' XFSZ; ulimit -f 0;");
    EXPECT_EQ(result.ExitCode, 1);
}

// As the README says: JSON lines on standard output, log lines on standard error, no log file in the data folder.
TEST(PopshotBinary, LogLinesGoToStandardErrorAndNoLogFileIsWritten)
{
    TempFolder data;
    const auto result = RunPopshot("--headless --seconds 4 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_NE(result.Err.find("loading level 'Level1'"), std::string::npos) << result.Err;
    EXPECT_EQ(result.Out.find("loading level"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("{\"event\":\"run\""), std::string::npos) << result.Out;
    // The prefix match also admits names that add a suffix to prefs.json, while the analytics name
    // must match exactly.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        EXPECT_TRUE(entry.path().filename().string().starts_with("prefs.json") || entry.path().filename() == "analytics.jsonl") << entry.path();
}

TEST(PopshotBinary, CheckContentListsEveryProblemAsFilePointerMessage)
{
    TempFolder folder;
    // 4294967296 is 2 to the power 32 and would turn into the valid layer 0 if it were cut to 32
    // bits, so the range has to be checked on the full number.
    folder.Write("layers.json", R"({"layers": {"Default": 0, "Big": 4294967296}})");
    folder.Write("scenes/build.json", R"({"scenes": ["MainScene"], "start": 5})");
    folder.Write("scenes/MainScene.json", R"({"objects": [{"name": 5, "childern": []}]})");
    folder.Write("templates/Keys.json", R"({"nmae": "A", "compnents": []})");
    const auto result = RunPopshot("--check-content --content '" + folder.Path().string() + "'");
    EXPECT_EQ(result.ExitCode, 1);
    // The expected lines come from four files and one folder in a single run, so the check may not
    // stop at its first problem.
    for (const char* expected : {"levels/: /: no level templates", "layers.json: /layers/Big: a layer number is 0 to 31",
                                 "scenes/build.json: /start: expected the name of a scene", "scenes/MainScene.json: /objects/0/name: expected a text",
                                 "scenes/MainScene.json: /objects/0/childern: unknown key", "templates/Keys.json: /nmae: unknown key",
                                 "templates/Keys.json: /compnents: unknown key"})
        EXPECT_NE(result.Out.find(expected), std::string::npos) << expected << "\n" << result.Out;
    std::istringstream lines(result.Out);
    // Lines that begin with a brace are JSON and are skipped. The others need a file, a pointer
    // starting with a slash, and a message, as in "levels/: /: no level templates", where the
    // pointer is the bare slash.
    for (std::string line; std::getline(lines, line);)
        if (line.front() != '{')
            EXPECT_TRUE(std::regex_match(line, std::regex(R"([^ :]+: /[^ ]*: .+)"))) << line;
}

TEST(RecordAndReplay, ABotLevelReplaysToTheSameFinalStateAndAChangedOneDoesNot)
{
    TempFolder folder;
    const std::string file = (folder.Path() / "level1.rec").string();
    // The bot supplies the presses, so the recording has input to replay without a player.
    const auto recorded = RunPopshot("--headless --autoplay --level 1 --seed 3 --record '" + file + "'");
    ASSERT_EQ(recorded.ExitCode, 0) << recorded.Err;
    const std::string text = folder.Read("level1.rec");
    EXPECT_NE(text.find("\"kind\":\"press\""), std::string::npos);

    const auto replayed = RunPopshot("--replay '" + file + "'");
    EXPECT_EQ(replayed.ExitCode, 0) << replayed.Err;
    const nlohmann::json line = nlohmann::json::parse(replayed.Out.substr(replayed.Out.rfind('{')));
    EXPECT_EQ(line["event"], "replay");
    EXPECT_TRUE(line["same"].get<bool>()) << line.dump();
    EXPECT_EQ(line["hash"].get<std::string>().size(), 32u);

    // Without its first press the level plays out differently.
    const std::size_t press = text.find("\"kind\":\"press\"");
    // If the press were on the first line, rfind would return npos, and adding 1 wraps that to 0,
    // the start of the text.
    const std::size_t lineStart = text.rfind('\n', press) + 1;
    // Joins the text before the line to the text after its newline, so one whole record disappears
    // and the remaining lines stay intact.
    folder.Write("changed.rec", text.substr(0, lineStart) + text.substr(text.find('\n', press) + 1));
    const auto changed = RunPopshot("--replay '" + (folder.Path() / "changed.rec").string() + "'");
    EXPECT_EQ(changed.ExitCode, 1) << changed.Out;

    // Half a recording must be turned down with a message about the recording; the exit code alone
    // would look the same as a replay that ended differently.
    folder.Write("cut.rec", text.substr(0, text.size() / 2));
    const auto cut = RunPopshot("--replay '" + (folder.Path() / "cut.rec").string() + "'");
    EXPECT_EQ(cut.ExitCode, 1);
    EXPECT_NE(cut.Err.find("recording"), std::string::npos) << cut.Err;
}
