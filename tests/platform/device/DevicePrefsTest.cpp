/*
 * Runs the preference store on real files in a temporary folder and checks both the values and the
 * files left behind. Values go in through the static DevicePrefs calls, get saved by hand, on an
 * application event or when the engine ends, and are often read back by another engine on the same
 * folder. The TempFolder is declared before the engine, so the folder still exists when an ending
 * engine writes its last save. Broken or odd files are planted between runs, and LogCapture shows
 * how they were reported.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/DevicePrefs.h"
#include "platform/device/Haptics.h"
#include "support/TestEngine.h"

using engine::DevicePrefs;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

// An engine whose data folder is the given one, as the runner sets it up.
struct Launch {
    explicit Launch(const TempFolder& folder) { test.engine.Statics<engine::Environment>().DataDir = folder.Path(); }
    TestEngine test;
};

// Sorted because directory_iterator gives entries in no set order, while the tests compare whole
// lists. Such a comparison also fails on a stray extra file.
std::vector<std::string> FilesIn(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}

TEST(DevicePrefs, ValuesSurviveARestartOfTheEngine)
{
    TempFolder folder;
    {
        Launch run(folder);
        DevicePrefs::SetInt("coins", 150);
        DevicePrefs::SetFloat("speed", 2.5f);
        DevicePrefs::SetString("group", "C");
        EXPECT_TRUE(DevicePrefs::Save());
        DevicePrefs::SetInt("level", 4);  // saved when the engine ends, as on quit
    }
    Launch run(folder);
    EXPECT_EQ(DevicePrefs::GetInt("coins"), 150);
    EXPECT_EQ(DevicePrefs::GetFloat("speed"), 2.5f);
    EXPECT_EQ(DevicePrefs::GetString("group"), "C");
    EXPECT_EQ(DevicePrefs::GetInt("level"), 4);
    // Two saves ran: the first made prefs.json, and the one at engine end wrote it anew and left
    // the earlier content as the backup.
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"prefs.json", "prefs.json.bak"}));
}

TEST(DevicePrefs, GoingToTheBackgroundSavesAtOnce)
{
    TempFolder folder;
    Launch run(folder);
    DevicePrefs::SetInt("coins", 70);
    // False means the application came back, which must write nothing; only true, going to the
    // background, saves.
    engine::Application::Current().Paused.Raise(false);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json"));
    engine::Application::Current().Paused.Raise(true);
    const nlohmann::json saved = nlohmann::json::parse(folder.Read("prefs.json"));
    EXPECT_EQ(saved["ints"]["coins"], 70);
    DevicePrefs::SetInt("coins", 80);
    engine::Application::Current().Quitting.Raise();
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json"))["ints"]["coins"], 80);
}

TEST(DevicePrefs, TypesAreKeptApartAndMissingKeysGiveTheFallback)
{
    TestEngine test;  // no data folder: memory only
    EXPECT_TRUE(DevicePrefs::File().empty());
    // The text "7" would read as a number if types were mixed, so the fallback -1 shows that
    // GetInt doesn't convert it.
    DevicePrefs::SetString("name", "7");
    EXPECT_EQ(DevicePrefs::GetInt("name", -1), -1);
    EXPECT_EQ(DevicePrefs::GetFloat("absent", 3.0f), 3.0f);
    EXPECT_TRUE(DevicePrefs::HasKey("name"));
    DevicePrefs::DeleteKey("name");
    EXPECT_FALSE(DevicePrefs::HasKey("name"));
    // With no file there is nothing to write, and that counts as success.
    EXPECT_TRUE(DevicePrefs::Save());

    engine::LogCapture log;
    DevicePrefs::SetFloat("speed", 1.0f);
    // NaN is refused: the earlier 1.0 stays and one log line is written.
    DevicePrefs::SetFloat("speed", std::nanf(""));
    EXPECT_EQ(DevicePrefs::GetFloat("speed"), 1.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(DevicePrefs, TheBackupHoldsThePreviousGoodSave)
{
    TempFolder folder;
    Launch run(folder);
    DevicePrefs::SetInt("coins", 10);
    DevicePrefs::Save();
    DevicePrefs::SetInt("coins", 20);
    // The first file, with 10, becomes the backup and 20 goes to the main file, so the backup is
    // one save behind.
    DevicePrefs::Save();
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json"))["ints"]["coins"], 20);
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json.bak"))["ints"]["coins"], 10);
}

TEST(DevicePrefs, ADamagedFileIsKeptAsideAndTheBackupTakesOver)
{
    TempFolder folder;
    {
        Launch run(folder);
        DevicePrefs::SetInt("coins", 10);
        DevicePrefs::SetInt("level", 3);
        DevicePrefs::Save();
        // Written when the engine ends, which leaves 20 in the main file and 10 in the backup.
        // Reading 10 later therefore shows that the backup was used.
        DevicePrefs::SetInt("coins", 20);
    }
    const std::string full = folder.Read("prefs.json");
    const std::string truncated = full.substr(0, full.size() / 2);
    folder.Write("prefs.json", truncated);
    {
        engine::LogCapture log;
        Launch run(folder);
        EXPECT_EQ(DevicePrefs::GetInt("coins"), 10);
        EXPECT_EQ(DevicePrefs::GetInt("level"), 3);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].Level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].Text.find("prefs.json.bad"), std::string::npos);
    }
    EXPECT_EQ(folder.Read("prefs.json.bad"), truncated);
    // The restored values were written back, so the next start reads the main file again.
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json"))["ints"]["coins"], 10);

    // A second damaged file never replaces the first one kept aside.
    folder.Write("prefs.json", "{\"ints\": {\"coins\": \"many\"}}");
    {
        engine::LogCapture log;
        Launch run(folder);
        // The planted text is valid JSON but has a word where a number belongs; the file is set
        // aside whole and the backup's 10 is used again.
        EXPECT_EQ(DevicePrefs::GetInt("coins"), 10);
    }
    EXPECT_EQ(folder.Read("prefs.json.bad"), truncated);
    EXPECT_EQ(folder.Read("prefs.json.bad.2"), "{\"ints\": {\"coins\": \"many\"}}");
}

TEST(DevicePrefs, WithoutAGoodBackupADamagedFileStartsEmpty)
{
    TempFolder folder;
    // Neither file parses: one is empty, the other is an unclosed array. Each is set aside under
    // its own name, and the message about starting empty comes once.
    folder.Write("prefs.json", "");
    folder.Write("prefs.json.bak", "[1, 2");
    engine::LogCapture log;
    {
        Launch run(folder);
        EXPECT_FALSE(DevicePrefs::HasKey("coins"));
        EXPECT_EQ(log.Count("starting empty"), 1);
        DevicePrefs::SetInt("coins", 5);
    }
    EXPECT_EQ(folder.Read("prefs.json.bad"), "");
    EXPECT_EQ(folder.Read("prefs.json.bak.bad"), "[1, 2");
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json"))["ints"]["coins"], 5);
}

TEST(DevicePrefs, AFailedSaveKeepsTheOldFileAndRetries)
{
    TempFolder folder;
    // A subfolder can be removed and made again while TempFolder keeps its own. Launch would set
    // the outer folder, so the engine is set up by hand.
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    TestEngine test;
    test.engine.Statics<engine::Environment>().DataDir = data;
    DevicePrefs::SetInt("coins", 1);
    ASSERT_TRUE(DevicePrefs::Save());
    std::filesystem::remove_all(data);

    engine::LogCapture log;
    DevicePrefs::SetInt("coins", 2);
    EXPECT_FALSE(DevicePrefs::Save());
    EXPECT_EQ(log.Count("preferences not saved"), 1);

    std::filesystem::create_directories(data);
    // No value is set again here, so the 2 must have stayed waiting after the failed save.
    EXPECT_TRUE(DevicePrefs::Save());
    EXPECT_EQ(nlohmann::json::parse(folder.Read("data/prefs.json"))["ints"]["coins"], 2);
}

TEST(Haptics, CountsImpactsAndANewEngineStartsClean)
{
    {
        TestEngine test;
        engine::Haptics::LightImpact();
        engine::Haptics::LightImpact();
        engine::Haptics::MediumImpact();
        EXPECT_EQ(engine::Haptics::LightCount(), 2);
        EXPECT_EQ(engine::Haptics::MediumCount(), 1);
    }
    TestEngine test;
    EXPECT_EQ(engine::Haptics::LightCount(), 0);
}

namespace {

struct OddFile {
    const char* Name;
    // A plain function pointer: the lambdas below fit because they capture nothing. It returns
    // void, which ASSERT_EQ needs to compile inside them.
    void (*Make)(const std::filesystem::path& file);
    const char* Message;
};

// Reading a FIFO can wait forever for a writer and /dev/zero never ends, so the kind of file has
// to be checked before its content is read.
const OddFile kOddFiles[] = {
    {"Fifo", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "is not a regular file"},
    {"EndlessDevice", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }, "is not a regular file"},
    {"Folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, "is a folder, not a file"},
    {"Huge", [](const std::filesystem::path& file) {
         // The pad alone is kMaxFileBytes long, so the JSON around it takes the file just over the
         // limit: the content is valid and only its size is wrong. The stream closes as the lambda
         // ends, before the next engine starts.
         std::ofstream out(file);
         out << "{\"ints\": {}, \"floats\": {}, \"texts\": {\"pad\": \"" << std::string(DevicePrefs::kMaxFileBytes, 'x') << "\"}}";
     }, "is larger than 1 MiB"},
};

class OddPrefsFile : public ::testing::TestWithParam<OddFile> {};

}

TEST_P(OddPrefsFile, IsSetAsideAtOnceAndTheBackupTakesOver)
{
    TempFolder folder;
    {
        Launch run(folder);
        DevicePrefs::SetInt("coins", 10);
        DevicePrefs::Save();
        DevicePrefs::SetInt("coins", 20);
    }
    // The name must be free, or mkfifo and create_symlink would fail.
    std::filesystem::remove(folder.Path() / "prefs.json");
    GetParam().Make(folder.Path() / "prefs.json");
    engine::LogCapture log;
    Launch run(folder);
    EXPECT_EQ(DevicePrefs::GetInt("coins"), 10);
    EXPECT_EQ(log.Count(GetParam().Message), 1) << (log.Lines().empty() ? "" : log.Lines().front().Text);
    DevicePrefs::SetInt("coins", 30);
    EXPECT_TRUE(DevicePrefs::Save());
    // Reading 30 back shows that a normal file has taken the odd one's place; writing through the
    // symlink would have sent it to /dev/zero.
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json"))["ints"]["coins"], 30);
}

INSTANTIATE_TEST_SUITE_P(Cases, OddPrefsFile, ::testing::ValuesIn(kOddFiles),
                         [](const ::testing::TestParamInfo<OddFile>& info) { return std::string(info.param.Name); });

TEST(DevicePrefs, TemporaryFilesLeftByAKillGoAtStart)
{
    TempFolder folder;
    // These two are prefs.json plus a short extra ending and must go; notes.txt must stay. No
    // backup is expected at the end because no earlier prefs.json existed to become one.
    folder.Write("prefs.json.a1B2c3", "{\"ints\"");
    folder.Write("prefs.json.zz9Q0x", "");
    folder.Write("notes.txt", "mine");
    {
        Launch run(folder);
        DevicePrefs::SetInt("coins", 1);
    }
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"notes.txt", "prefs.json"}));
}

TEST(DevicePrefs, AValueOfTheWrongKindIsDroppedAloneAndTheRestLoads)
{
    TempFolder folder;
    // 99999999999 is above the 32-bit int limit of 2147483647 and 1e300 above the float limit of
    // about 3.4e38, so both are dropped; "4335" is dropped as text though it looks like a number.
    folder.Write("prefs.json", R"({"ints": {"coins": "4335", "level": 6, "big": 99999999999}, "floats": {"speed": 1e300}, "texts": {"group": "C"}})");
    engine::LogCapture log;
    Launch run(folder);
    EXPECT_FALSE(DevicePrefs::HasKey("coins"));
    EXPECT_FALSE(DevicePrefs::HasKey("big"));
    EXPECT_FALSE(DevicePrefs::HasKey("speed"));
    EXPECT_EQ(DevicePrefs::GetInt("level"), 6);
    EXPECT_EQ(DevicePrefs::GetString("group"), "C");
    EXPECT_EQ(log.Count("'coins'"), 1);
}
