/*
 * Damages or starves the saved preferences file and checks what the next start makes of it. Each
 * test opens a launch on a temporary folder, sets values through GamePrefs, lets the launch end,
 * edits the JSON on disk and launches again on the same folder. The folder is the only thing two
 * launches share, and tests that never call Save() rely on the values being on disk once the
 * launch's scope has closed. The disk-full tests cap the file size instead of editing the file.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <csignal>
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "game/persistence/GamePrefs.h"
#include "game/persistence/xPrefs.h"
#include "platform/core/Log.h"
#include "platform/device/DevicePrefs.h"
#include "support/Process.h"
#include "support/TestEngine.h"

using game::GamePrefs;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

// One start of the game on the given folder. The data folder is set in the constructor, before a
// test touches any preference, so loading and saving both happen there.
struct RecoveryLaunch {
    explicit RecoveryLaunch(const TempFolder& folder) { test.engine.Statics<engine::Environment>().DataDir = folder.Path(); }
    TestEngine test;
};

// Two saves, so the backup holds a sound copy with 100 coins and level 3.
void SaveProgressTwice(const TempFolder& folder)
{
    RecoveryLaunch run(folder);
    GamePrefs::IncreaseCoins(100);
    GamePrefs::SetCurrentLevel(3);
    // Coins and level have to be set before this save, since this is the copy that becomes the
    // backup. The sound change after it gives the second save something new to write.
    engine::DevicePrefs::Save();
    GamePrefs::SetSound(false);
}

// Copies the file alone into a new folder, so no backup lies beside it to rescue it. A damaged
// file would read as 0 coins here instead of 100.
int SoundCoinsIn(const TempFolder& folder, const std::string& file)
{
    TempFolder copy;
    copy.Write("prefs.json", folder.Read(file));
    RecoveryLaunch run(copy);
    return GamePrefs::GetCoins();
}

// Name becomes the test's suffix, so it may hold only letters, digits and underscores. Apply edits
// the parsed file in place.
struct Damage {
    const char* Name;
    void (*Apply)(nlohmann::json& saved);
};

// Every case still dumps as valid JSON, so the damage has to be noticed from the contents and not
// from a parse error. Index 7 lies outside the table range of 0 to 4.
const Damage kDamages[] = {
    {"ZeroedDigest", [](nlohmann::json& saved) { saved["texts"]["coins_encryption_check"] = std::string(32, '0'); }},
    {"EditedCoins", [](nlohmann::json& saved) { saved["ints"]["coins"] = 4335; }},
    {"BadTableIndex", [](nlohmann::json& saved) { saved["ints"]["coins_used_key"] = 7; }},
    {"CoinsAsText", [](nlohmann::json& saved) { saved["ints"]["coins"] = "4335"; }},
    {"EmptyObject", [](nlohmann::json& saved) { saved = nlohmann::json::object(); }},
};

class DamagedPrefs : public ::testing::TestWithParam<Damage> {};

}

TEST_P(DamagedPrefs, TheBackupStaysTheLastSoundCopyAndNothingSoundIsLost)
{
    TempFolder folder;
    SaveProgressTwice(folder);
    const std::string backup = folder.Read("prefs.json.bak");
    nlohmann::json saved = nlohmann::json::parse(folder.Read("prefs.json"));
    GetParam().Apply(saved);
    folder.Write("prefs.json", saved.dump());
    {
        // Capturing starts before the launch, so a warning given while loading is caught too.
        engine::LogCapture log;
        RecoveryLaunch run(folder);
        EXPECT_EQ(GamePrefs::GetCoins(), 100);
        EXPECT_EQ(GamePrefs::GetCurrentLevel(), 3);
        EXPECT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().front().Level, engine::LogLevel::Warning);
        // Saving twice after the recovery matters: if the damaged file were simply moved to the
        // backup, the sound copy would be lost. Both files are therefore read back on their own
        // below.
        EXPECT_TRUE(engine::DevicePrefs::Save());
        GamePrefs::SetCurentSkin(4);
        EXPECT_TRUE(engine::DevicePrefs::Save());
    }
    EXPECT_EQ(SoundCoinsIn(folder, "prefs.json.bak"), 100);
    EXPECT_EQ(SoundCoinsIn(folder, "prefs.json"), 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPrefs, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.Name); });

TEST(DamagedPrefsWithoutBackup, AFaultyValueIsDroppedAloneAndTheRestLoads)
{
    TempFolder folder;
    {
        RecoveryLaunch run(folder);
        GamePrefs::IncreaseCoins(100);
        GamePrefs::SetCurrentLevel(6);
    }
    // With no backup to fall back on, the load has to work from the damaged file itself.
    std::filesystem::remove(folder.Path() / "prefs.json.bak");
    nlohmann::json saved = nlohmann::json::parse(folder.Read("prefs.json"));
    saved["ints"]["coins"] = "4335";
    folder.Write("prefs.json", saved.dump());
    engine::LogCapture log;
    RecoveryLaunch run(folder);
    // Coins fall back to 0 while the level keeps its 6, because a fault in one value must not
    // discard its neighbours.
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 6);
    EXPECT_TRUE(log.Contains("'coins' failed their check and read as defaults")) << (log.Lines().empty() ? "" : log.Lines().front().Text);
}

TEST(SavedCounters, ReadBackWithinTheirRange)
{
    TestEngine test;
    // Written through xPrefs, so the digest is valid and only the range limit in GamePrefs can
    // hold the value back. Adding 100 to INT_MAX - 10 unclamped would overflow an int.
    game::xPrefs::SetInt("coins", INT_MAX - 10);
    game::xPrefs::SetInt("current_level", INT_MAX);
    EXPECT_LE(GamePrefs::GetCoins(), 1'000'000'000);
    EXPECT_GT(GamePrefs::IncreaseCoins(100), 0);
    EXPECT_LE(GamePrefs::GetCurrentLevel(), 1'000'000);
    EXPECT_GT(GamePrefs::GetCurrentLevel() + 1, 0);
    game::xPrefs::SetInt("coins", -50);
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
}

namespace {

// Writes to regular files fail past this many bytes, as on a full disk.
struct DiskFullAt {
    explicit DiskFullAt(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default this signal ends the process. Ignored, it lets the write return an error that
        // the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Only the soft limit is lowered, so the destructor can raise it again without special
        // rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFullAt() { setrlimit(RLIMIT_FSIZE, &saved); }
    rlimit saved{};
};

}

TEST(FullDisk, ASaveThatCannotBeWrittenSaysSoAndLeavesTheFileWhole)
{
    TempFolder folder;
    RecoveryLaunch run(folder);
    GamePrefs::IncreaseCoins(10);
    ASSERT_TRUE(engine::DevicePrefs::Save());
    const std::string before = folder.Read("prefs.json");
    {
        // The limit leaves 16 bytes beyond the sound file. Forty watched skins need more than
        // that, so the write breaks off partway.
        DiskFullAt full(before.size() + 16);
        for (int skin = 0; skin < 40; ++skin)
            GamePrefs::AddCurentWatchedSkin(skin);
        GamePrefs::IncreaseCoins(5);
        EXPECT_FALSE(engine::DevicePrefs::Save());
        EXPECT_FALSE(engine::DevicePrefs::AllSaved());
    }
    EXPECT_EQ(folder.Read("prefs.json"), before);
    // The file still holds 10 coins, while memory has 10 + 5 = 15.
    EXPECT_EQ(GamePrefs::GetSavedCoins(), 10);
    EXPECT_EQ(GamePrefs::GetCoins(), 15);
}

TEST(FullDisk, TheBotsSummaryReportsWhatTheFileHoldsAndTheRunFails)
{
    TempFolder data;
    // The shell prefix makes the game inherit the ignored signal and a file size limit of one
    // block.
    const auto result = testing_support::RunPopshot("--headless --autoplay --levels 1-2 --data-dir '" + data.Path().string() + "'",
                                                    "trap '' XFSZ; ulimit -f 1;");
    EXPECT_EQ(result.ExitCode, 1);
    const std::string out = result.Out;
    // Parsing starts at the last opening brace in the output, so the summary must come last and
    // contain no nested object.
    const nlohmann::json summary = nlohmann::json::parse(out.substr(out.rfind('{')));
    ASSERT_EQ(summary["event"], "summary") << out;
    EXPECT_GT(summary["coins_paid"].get<int>(), 0);
    // Stays 0 if no save ever reached the disk.
    int onDisk = 0;
    if (std::filesystem::exists(data.Path() / "prefs.json")) {
        RecoveryLaunch run(data);
        onDisk = GamePrefs::GetCoins();
    }
    EXPECT_EQ(summary["coins_saved"].get<int>(), onDisk);
    EXPECT_LT(onDisk, summary["coins_paid"].get<int>());
}

// Found by the fuzzer: values whose checks depend on each other; what one start repairs, the next reads back the same.
TEST(DamagedPrefsWithoutBackup, ARepairedFileReadsBackTheSame)
{
    TempFolder folder;
    std::ifstream fixture(std::filesystem::path(POPSHOT_FIXTURES_DIR) / "fuzz" / "prefs-cascading-check.json", std::ios::binary);
    folder.Write("prefs.json", std::string(std::istreambuf_iterator<char>(fixture), std::istreambuf_iterator<char>()));
    std::vector<std::string> keys;
    {
        RecoveryLaunch run(folder);
        keys = engine::DevicePrefs::Keys();
        // A changed value makes the repaired set get written when this launch ends.
        engine::DevicePrefs::SetInt("touched", 1);
    }
    keys.push_back("touched");
    // The new name was appended at the end, and the comparison below depends on order.
    std::sort(keys.begin(), keys.end());
    RecoveryLaunch run(folder);
    EXPECT_EQ(engine::DevicePrefs::Keys(), keys);
}
