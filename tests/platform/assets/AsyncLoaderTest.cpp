#include <gtest/gtest.h>

#include "platform/assets/AsyncLoader.h"
#include "platform/core/Log.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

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
    for (int frame = 1; frame < AsyncLoader::kHandOverFrames; ++frame) {
        fixture.test->Frames(1);
        EXPECT_FALSE(fixture.Loader().IsDone(handle)) << "frame " << frame;
        EXPECT_EQ(fixture.Loader().Take(handle), nullptr);
    }
    fixture.test->Frames(1);
    ASSERT_TRUE(fixture.Loader().IsDone(handle));
    EXPECT_EQ(fixture.Loader().Error(handle), "");

    std::shared_ptr<LoadedTemplate> level = fixture.Loader().Take(handle);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Key(), "Level1");
    EXPECT_EQ(level->File(), "levels/Level1.json");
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
    fixture.Loader().Release(crate);
    EXPECT_EQ(fixture.Loader().HeldCount(), 0);
    EXPECT_TRUE(crate->IsReleased());
    LogCapture log;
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
    const LoadHandle escaping = fixture.Loader().Load("../outside");
    fixture.test->Frames(AsyncLoader::kHandOverFrames);

    for (LoadHandle handle : {missing, broken, escaping})
        EXPECT_TRUE(fixture.Loader().IsDone(handle));
    EXPECT_NE(fixture.Loader().Error(missing).find("no template 'Level99'"), std::string::npos);
    EXPECT_NE(fixture.Loader().Error(broken).find("levels/Broken.json: malformed JSON"), std::string::npos);
    EXPECT_NE(fixture.Loader().Error(escaping), "");
    EXPECT_EQ(fixture.Loader().Take(broken), nullptr);
    EXPECT_EQ(fixture.Loader().HeldCount(), 0);
    EXPECT_TRUE(log.Contains("loading 'Level99' failed"));
}
