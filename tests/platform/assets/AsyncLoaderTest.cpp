/*
 * Follows templates from a background parse to objects in the engine. A test asks the loader for a
 * key, runs a fixed number of frames, takes the loaded template and creates copies from it until
 * it is released. The later tests cover the parsing of nested files by AssetDatabase, mostly by
 * spoiling files after they were parsed: if the objects still come out right, the earlier parse
 * was used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AsyncLoader.h"
#include "platform/core/Log.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Owns a small content folder and an engine that reads it. The constructor writes the files before
// it creates the engine, and because test is declared after content, the engine is destroyed while
// its folder still exists.
struct LoaderFixture {
    LoaderFixture()
    {
        content.Write("levels/Level1.json", R"({"name": "Level1", "children": [{"name": "Arena", "position": [0, 0, 5]}]})");
        content.Write("levels/Broken.json", R"({"name": "Broken", "children": [)");
        content.Write("templates/props/Crate.json", R"({"name": "Crate"})");
        test = std::make_unique<testing_support::TestEngine>(content.Path());
    }
    AsyncLoader& Loader() { return AsyncLoader::Current(); }

    testing_support::TempFolder content;
    std::unique_ptr<testing_support::TestEngine> test;
};

}

TEST(AsyncLoader, HandsOverAFixedNumberOfFramesAfterTheRequest)
{
    LoaderFixture fixture;
    const LoadHandle handle = fixture.Loader().Load("Level1");
    // Polls the frames before the hand-over. If the constant were 3, frames 1 and 2 must report
    // not done and the check after the loop would be frame 3. A fast parse must not finish the
    // request early, or the timing would vary between machines.
    for (int frame = 1; frame < AsyncLoader::kHandOverFrames; ++frame) {
        fixture.test->Frames(1);
        EXPECT_FALSE(fixture.Loader().IsDone(handle)) << "frame " << frame;
        // Taking too early gives null and must not use up the request, since the same handle is
        // taken again later.
        EXPECT_EQ(fixture.Loader().Take(handle), nullptr);
    }
    fixture.test->Frames(1);
    ASSERT_TRUE(fixture.Loader().IsDone(handle));
    EXPECT_EQ(fixture.Loader().Error(handle), "");

    std::shared_ptr<LoadedTemplate> level = fixture.Loader().Take(handle);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Key(), "Level1");
    EXPECT_EQ(level->File(), "levels/Level1.json");
    // The taken template counts as held until it is released, however many copies are made from
    // it.
    EXPECT_EQ(fixture.Loader().HeldCount(), 1);

    // One loaded template serves any number of copies.
    GameObject* first = fixture.Loader().Instantiate(*level);
    GameObject* second = fixture.Loader().Instantiate(*level);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetTransform().Find("Arena")->Position(), glm::vec3(0, 0, 5));
}

TEST(AsyncLoader, ReleasedTemplatesAreFreedButTheirCopiesStay)
{
    LoaderFixture fixture;
    const LoadHandle handle = fixture.Loader().Load("props/Crate");
    fixture.test->Frames(AsyncLoader::kHandOverFrames);
    std::shared_ptr<LoadedTemplate> crate = fixture.Loader().Take(handle);
    ASSERT_NE(crate, nullptr);
    GameObject* copy = fixture.Loader().Instantiate(*crate);
    ASSERT_NE(copy, nullptr);

    fixture.Loader().Release(crate);
    // The second release must change nothing: the count stays at 0 instead of dropping below it.
    fixture.Loader().Release(crate);
    EXPECT_EQ(fixture.Loader().HeldCount(), 0);
    EXPECT_TRUE(crate->IsReleased());
    LogCapture log;
    // The test's shared pointer keeps the LoadedTemplate itself alive, so the refusal comes from
    // its released state, and the caller gets null and a log line.
    EXPECT_EQ(fixture.Loader().Instantiate(*crate), nullptr);
    EXPECT_TRUE(log.Contains("released"));
    EXPECT_EQ(fixture.test->engine.Find("Crate"), copy);
}

TEST(AsyncLoader, MissingAndBrokenTemplatesFinishWithAReason)
{
    LoaderFixture fixture;
    LogCapture log;
    const LoadHandle missing = fixture.Loader().Load("Level99");
    const LoadHandle broken = fixture.Loader().Load("Broken");
    // This key points outside the content folder. Like the other two, it has to finish with an
    // error, or a caller waiting for IsDone would wait for ever.
    const LoadHandle escaping = fixture.Loader().Load("../outside");
    fixture.test->Frames(AsyncLoader::kHandOverFrames);

    for (LoadHandle handle : {missing, broken, escaping})
        EXPECT_TRUE(fixture.Loader().IsDone(handle));
    EXPECT_NE(fixture.Loader().Error(missing).find("no template 'Level99'"), std::string::npos);
    EXPECT_NE(fixture.Loader().Error(broken).find("levels/Broken.json: malformed JSON"), std::string::npos);
    EXPECT_NE(fixture.Loader().Error(escaping), "");
    EXPECT_EQ(fixture.Loader().Take(broken), nullptr);
    // Failed loads are not counted as held, so there is nothing to release after them.
    EXPECT_EQ(fixture.Loader().HeldCount(), 0);
    EXPECT_TRUE(log.Contains("loading 'Level99' failed"));
}

namespace {

// A shipped level as a template node, built in an engine of its own over the given content folder;
// when handedOver, through the loader (whose worker parses what the level nests), every template and
// data file then spoilt before the level is created, so a file parsed after the hand-over shows.
nlohmann::json BuiltLevel(const std::filesystem::path& content, bool handedOver, LogCapture& log)
{
    testing_support::TestEngine test(content);
    // The direct way gives the reference result: the level is created straight from the files and
    // saved back to JSON.
    if (!handedOver) {
        GameObject* level = test.assets->Instantiate("Level1");
        return level ? test.assets->Save(*level) : nlohmann::json();
    }
    AsyncLoader& loader = AsyncLoader::Current();
    const LoadHandle handle = loader.Load("Level1");
    test.Frames(AsyncLoader::kHandOverFrames);
    std::shared_ptr<LoadedTemplate> loaded = loader.Take(handle);
    if (!loaded)
        return {};
    // The level's own file lies outside these two folders and is left alone; what gets spoilt is
    // what the level nests or refers to. Opening an ofstream empties the file, and the single
    // brace left in it is malformed JSON.
    for (const char* folder : {"templates", "data"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder))
            if (entry.is_regular_file())
                std::ofstream(entry.path()) << "{";
    // Drops messages from the loading phase, so that a "malformed" line found afterwards must come
    // from creating the level.
    log.Clear();
    GameObject* level = loader.Instantiate(*loaded);
    return level ? test.assets->Save(*level) : nlohmann::json();
}

}

TEST(AsyncLoader, ALevelHandedOverComesWithWhatItNestsAndBuildsTheSameObjects)
{
    testing_support::TempFolder copy;
    // The handed-over run overwrites files, so it works on a copy and the shipped content stays as
    // it is.
    std::filesystem::copy(POPSHOT_CONTENT_DIR, copy.Path() / "content", std::filesystem::copy_options::recursive);
    LogCapture log;
    const nlohmann::json direct = BuiltLevel(POPSHOT_CONTENT_DIR, false, log);
    const nlohmann::json handedOver = BuiltLevel(copy.Path() / "content", true, log);
    // Without this, two failed builds would both give null and compare as equal.
    ASSERT_TRUE(direct.contains("children"));
    EXPECT_FALSE(log.Contains("malformed")) << "the level parsed a nested file after the hand-over";
    // The sizes are compared first because they make a short failure message; the next check
    // reports just true or false, not two whole levels.
    EXPECT_EQ(direct.dump().size(), handedOver.dump().size());
    EXPECT_TRUE(direct == handedOver);
}

TEST(AsyncLoader, ANestedFileThatDoesNotParseIsLeftToReportItself)
{
    testing_support::TempFolder content;
    content.Write("levels/Level1.json", R"({"name": "Level1", "children": [{"template": "props/Crate"}, {"template": "props/Bad"}]})");
    content.Write("templates/props/Crate.json", R"({"name": "Crate", "children": [{"template": "props/Lid"}]})");
    content.Write("templates/props/Lid.json", R"({"name": "Lid"})");
    content.Write("templates/props/Bad.json", R"({"name": )");
    AssetDatabase::ParsedFiles found;
    std::string error;
    // ParseNested works without an engine and follows templates through templates: Level1 names
    // Crate, and Crate names Lid. The keys in found are paths from the content folder without the
    // extension, and a file that fails to parse gets no entry.
    AssetDatabase::ParseNested(content.Path(), *AssetDatabase::ParseFile(content.Path() / "levels/Level1.json", error), found);
    EXPECT_TRUE(found.contains("templates/props/Crate"));
    EXPECT_TRUE(found.contains("templates/props/Lid"));
    EXPECT_FALSE(found.contains("templates/props/Bad"));
    testing_support::TestEngine test(content.Path());
    LogCapture log;
    // The parsed files must be handed over before Instantiate asks for them. Bad is not among
    // them, so it is read from disk at that point and its error is logged then, while the rest of
    // the level is still built.
    test.assets->Adopt(std::move(found));
    ASSERT_NE(test.assets->Instantiate("Level1"), nullptr);
    EXPECT_TRUE(log.Contains("templates/props/Bad.json")) << "the broken file is still named";
    EXPECT_NE(test.engine.Find("Lid"), nullptr);
}

TEST(AsyncLoader, AScenePrefetchedAtStartIsReadFromItsParseWithWhatItNests)
{
    testing_support::TempFolder content;
    content.Write("scenes/Main.json", R"({"objects": [{"name": "Board", "children": [{"template": "props/Crate"}]}]})");
    content.Write("templates/props/Crate.json", R"({"name": "Crate"})");
    testing_support::TestEngine test(content.Path());
    test.assets->Prefetch({"scenes/Main"});
    // The first file asked for waits for the whole prefetch; spoilt afterwards, the scene and what it
    // nests still come from the worker's parse of the sound files.
    std::vector<ContentError> errors;
    // Crate was not in the list given to Prefetch; it is found because the scene nests it. This
    // call also fixes the order: overwriting the files before the worker had read them would make
    // the result depend on timing.
    ASSERT_NE(test.assets->ReadJson("templates/props/Crate", errors), nullptr);
    content.Write("scenes/Main.json", "{");
    content.Write("templates/props/Crate.json", "{");
    LogCapture log;
    ASSERT_TRUE(test.assets->BuildScene("Main"));
    EXPECT_NE(test.engine.Find("Crate"), nullptr);
    EXPECT_FALSE(log.Contains("malformed"));
}
