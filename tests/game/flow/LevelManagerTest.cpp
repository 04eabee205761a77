/*
 * Checks how the saved level number becomes a level key, and how LevelManager loads that key,
 * creates the level and announces it through OnLoaded. LevelScene supplies a content folder and a
 * scene builder that runs again on every Load, while the LevelManager from the first load lives on
 * and serves the later scenes. Tests change the saved level or the fixture's fields, call Load,
 * step frames until the announcement, then count level objects, announcements and templates held
 * by the AsyncLoader. The key tests call the naming code directly, and the last test runs the
 * content check over generated folders.
 */
#include <gtest/gtest.h>

#include "game/flow/LevelManager.h"
#include "game/flow/LevelNameDataAB.h"
#include "game/persistence/GamePrefs.h"
#include "game/services/RemoteConfigSetter.h"
#include "platform/assets/AsyncLoader.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// A content folder with three tiny levels and a renamed one, and a game scene holding the
// level loader; "MainScene" can be reloaded as often as a test likes.
struct LevelScene {
    LevelScene()
    {
        // Each level's root object carries its key as its name, which is what LevelObjects
        // searches for.
        for (const char* key : {"Level1", "Level2", "Level3", "Special"})
            content.Write(std::string("levels/") + key + ".json", std::string(R"({"name": ")") + key + R"("})");
        content.Write("layers.json", R"({"layers": {"Default": 0}})");
        // The engine is made only now, after the content files it is pointed at have been written.
        test = std::make_unique<testing_support::TestEngine>(content.Path());
        test->engine.Statics<engine::Environment>().DataDir = data.Path();
        test->engine.SetBuildList({"MainScene"});
        // The builder reads the fixture's fields each time it runs, so a test can change them
        // before any Load. It captures this, so the fixture must not be moved.
        test->engine.SetSceneBuilder([this](engine::Engine& engine, const std::string&) {
            // Built as a template would be: fields first, then the object wakes.
            engine::GameObject& holder = engine.CreateObject("LevelLoader");
            engine.HoldLifecycle(holder);
            LevelManager& levels = holder.AddComponent<LevelManager>();
            levels.CountLevel = countLevel;
            levels.AbNameData = names;
            // A negative neededLevel means nothing is forced, and the saved level decides.
            levels.InitNeededLevel = neededLevel >= 0;
            levels.neededLevel = neededLevel;
            levels.AutoInit = true;
            engine.ReleaseLifecycle(holder);
            // From the second load on, Instance is the surviving loader and not the one just
            // added, so the listener has to go to Instance to hear the announcement.
            if (LevelManager* living = LevelManager::Instance())
                living->OnLoaded.AddListener(*living, [this] { ++loaded; });
            // The remote setter of the scene announces at once on every load after the first.
            RemoteConfigSetter::RemoteDataFinished().Raise();
            return true;
        });
    }
    // The builder has run by the time this returns, so tests can check the scene before stepping a
    // frame.
    void Load() { test->engine.LoadSceneNow("MainScene"); }
    // Frames until the level has been announced (or a second has passed).
    void WaitForLevel()
    {
        // Waits for the count to change, not for a given value, so call it before the announcement
        // is due; if none comes, it gives up after 60 frames without failing, and the caller's
        // checks must catch that.
        const int before = loaded;
        for (int i = 0; i < 60 && loaded == before; ++i)
            test->Frames(1);
    }
    // Roots already marked as destroyed are skipped, so a level on its way out is not counted
    // beside its successor.
    int LevelObjects(const std::string& name) const
    {
        int count = 0;
        for (engine::GameObject* root : test->engine.RootObjects())
            if (root->Name() == name && !root->IsDestroyed())
                ++count;
        return count;
    }
    engine::AsyncLoader& Loader() const { return engine::AsyncLoader::Current(); }

    testing_support::TempFolder content;
    testing_support::TempFolder data;
    std::unique_ptr<testing_support::TestEngine> test;
    int countLevel = 3;
    int neededLevel = -1;
    engine::Ref<LevelNameDataAB> names;
    // Total of announcements over all loads; it is never reset, so a second load is expected to
    // bring it to 2.
    int loaded = 0;
};

}

TEST(LevelKeys, TheSavedLevelWrapsOverTheTemplateCount)
{
    testing_support::TestEngine test;
    testing_support::TempFolder data;
    test.engine.Statics<engine::Environment>().DataDir = data.Path();
    LevelManager& levels = test.engine.CreateObject("Levels").AddComponent<LevelManager>();
    struct Case {
        int count;
        int saved;
        std::string key;
    };
    // The key is the saved number modulo the count, plus one: 31 of 30 gives 1 + 1 = Level2, and 5
    // of 3 gives 2 + 1 = Level3. A count of zero must yield Level1 instead of dividing by zero.
    for (const Case& each : std::vector<Case>{{30, 0, "Level1"}, {30, 29, "Level30"}, {30, 30, "Level1"}, {30, 31, "Level2"},
                                              {3, 5, "Level3"}, {0, 7, "Level1"}}) {
        levels.CountLevel = each.count;
        GamePrefs::SetCurrentLevel(each.saved);
        EXPECT_EQ(levels.GetLoadingLevelKey(), each.key) << each.saved << " of " << each.count;
    }
}

TEST(LevelKeys, RenamingHoldsOnlyForItsOwnGroupAndNeverForGroupA)
{
    testing_support::TestEngine test;
    testing_support::TempFolder data;
    test.engine.Statics<engine::Environment>().DataDir = data.Path();
    LevelNameDataAB names;
    // Level 5 has an entry for group A, which must be ignored, and two for group C, of which the
    // first wins.
    names.LevelsChangeNames = {{5, "Level5A", "A"}, {5, "Level5B", "B"}, {5, "Special", "C"}, {5, "Later", "C"}};
    struct Case {
        std::string group;
        int level;
        std::string key;
    };
    // Level 6 has no entry and keeps its plain name, and the lower-case "c" matches no group
    // because the comparison is case-sensitive.
    for (const Case& each : std::vector<Case>{{"A", 5, "Level5"}, {"C", 5, "Special"}, {"C", 6, "Level6"}, {"B", 5, "Level5B"},
                                              {"c", 5, "Level5"}}) {
        GamePrefs::SetCurentGldGroup(each.group);
        EXPECT_EQ(names.GetLevelNameFromId(each.level), each.key) << "group " << each.group;
    }
}

TEST(LevelLoading, LoadsCreatesThenAnnouncesAndReusesTheTemplateOnARestart)
{
    LevelScene scene;
    scene.Load();
    scene.WaitForLevel();
    ASSERT_EQ(scene.loaded, 1);
    EXPECT_EQ(scene.LevelObjects("Level1"), 1);
    EXPECT_EQ(scene.Loader().HeldCount(), 1);

    // A restart of the same level: the held template is created again at once.
    scene.Load();
    EXPECT_EQ(scene.LevelObjects("Level1"), 1);
    EXPECT_EQ(scene.loaded, 1);
    // The level exists at once but is announced later: not yet after 0.05 seconds, but by 0.15.
    // Listeners therefore cannot take the object's presence as the announcement.
    scene.test->Seconds(0.05);
    EXPECT_EQ(scene.loaded, 1);
    scene.test->Seconds(0.1);
    EXPECT_EQ(scene.loaded, 2);
    // Still one held template, so the restart reused it and did not hold it a second time.
    EXPECT_EQ(scene.Loader().HeldCount(), 1);
    EXPECT_EQ(LevelManager::Instance()->LoadedKey(), "Level1");
}

TEST(LevelLoading, TheNextLevelReleasesThePreviousTemplateAndTheLoaderOutlivesScenes)
{
    LevelScene scene;
    scene.Load();
    scene.WaitForLevel();
    LevelManager* first = LevelManager::Instance();

    // The saved number counts from zero, so 1 selects Level2.
    GamePrefs::SetCurrentLevel(1);
    scene.Load();
    EXPECT_EQ(LevelManager::Instance(), first);
    scene.WaitForLevel();
    EXPECT_EQ(scene.LevelObjects("Level2"), 1);
    EXPECT_EQ(scene.LevelObjects("Level1"), 0);
    // One held template after two different levels means Level1's was let go when Level2 took its
    // place.
    EXPECT_EQ(scene.Loader().HeldCount(), 1);
    // Only one loader survives, and listeners that code added for the old scene are gone.
    int loaders = 0;
    for (engine::GameObject* root : scene.test->engine.RootObjects())
        if (root->Name() == "LevelLoader" && !root->IsDestroyed())
            ++loaders;
    EXPECT_EQ(loaders, 1);
    // The builder adds a listener to the same surviving loader on every load. If the old ones
    // stayed, there would be two here, and each announcement would be counted twice.
    EXPECT_EQ(first->OnLoaded.CodeListenerCount(), 1u) << "only this scene's listener is left";
}

TEST(LevelLoading, RepeatedInitsDuringALoadMakeOneLevelTheRightOne)
{
    LevelScene scene;
    scene.Load();
    // Loading the scene has already begun a load, so this call and the one a frame later arrive
    // while it may still be running and must join it, not start another.
    LevelManager::Instance()->Init();
    scene.test->Frames(1);
    LevelManager::Instance()->Init();
    scene.WaitForLevel();
    // Created but not announced yet: a further call must not create it again.
    LevelManager::Instance()->Init();
    // Half a second is well beyond the announcement delay, so a duplicate level or a second
    // announcement would have shown up by now.
    scene.test->Seconds(0.5);
    EXPECT_EQ(scene.LevelObjects("Level1"), 1);
    EXPECT_EQ(scene.loaded, 1);

    // The next level: calls during its load must neither double it nor bring the previous one back.
    GamePrefs::SetCurrentLevel(1);
    scene.Load();
    // The loader still knows Level1 from the previous scene, so an extra Init at this point could
    // wrongly create that level again.
    LevelManager::Instance()->Init();
    scene.test->Frames(1);
    LevelManager::Instance()->Init();
    scene.WaitForLevel();
    scene.test->Seconds(0.5);
    EXPECT_EQ(scene.LevelObjects("Level2"), 1);
    EXPECT_EQ(scene.LevelObjects("Level1"), 0);
    EXPECT_EQ(scene.loaded, 2);
    EXPECT_EQ(scene.Loader().HeldCount(), 1);
}

TEST(LevelLoading, AKeyThatCannotLoadFallsBackInsteadOfHanging)
{
    LevelScene scene;
    auto names = std::make_shared<LevelNameDataAB>();
    // Saved level 1 means level number 2, which group C renames to a key with no file. The
    // fallback is the plain name of the same number, Level2, and not the first level.
    names->LevelsChangeNames = {{2, "Missing", "C"}};
    scene.names = names.get();
    GamePrefs::SetCurentGldGroup("C");
    GamePrefs::SetCurrentLevel(1);
    // Capturing starts before the load, so the fallback message cannot be missed.
    engine::LogCapture log;
    scene.Load();
    scene.WaitForLevel();
    // If the first wait already saw the announcement, this one runs its full 60 frames and would
    // expose a second, which keeps the count of 1 meaningful.
    scene.WaitForLevel();
    EXPECT_EQ(scene.loaded, 1);
    EXPECT_EQ(scene.LevelObjects("Level2"), 1);
    EXPECT_TRUE(log.Contains("level 'Missing' cannot be loaded; loading 'Level2' instead"));
}

TEST(LevelLoading, ANeededLevelIsForcedOnEveryLoad)
{
    LevelScene scene;
    scene.neededLevel = 2;
    scene.Load();
    scene.WaitForLevel();
    EXPECT_EQ(scene.LevelObjects("Level3"), 1);
    // Moves the saved level from 2 to 3, as a win would. With three levels that would wrap to
    // Level1, so finding Level3 again proves the level was forced.
    GamePrefs::SetCurrentLevel(GamePrefs::GetCurrentLevel() + 1);
    scene.Load();
    // Checked before any frame is stepped: the forced number is written back to the saved level
    // during the load itself.
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 2);
    scene.WaitForLevel();
    EXPECT_EQ(scene.LevelObjects("Level3"), 1);
}

TEST(LevelLoading, TheSplashCoversTheLoadUntilTheLevelIsAnnounced)
{
    testing_support::TempFolder content;
    content.Write("levels/Level1.json", R"({"name": "Level1"})");
    testing_support::TestEngine test(content.Path());
    testing_support::TempFolder data;
    test.engine.Statics<engine::Environment>().DataDir = data.Path();
    engine::GameObject& holder = test.engine.CreateObject("LevelLoader");
    engine::GameObject& splash = test.engine.CreateObject("Splash", &holder.GetTransform());
    splash.SetActive(false);
    LevelManager& levels = holder.AddComponent<LevelManager>();
    levels.Splash = &splash;
    // Init alone leaves the splash hidden; EnableSplashEarlier is what shows it, and the end of
    // the load hides it again with no further call.
    levels.Init();
    EXPECT_FALSE(splash.ActiveSelf());
    levels.EnableSplashEarlier();
    EXPECT_TRUE(splash.ActiveSelf());
    test.Seconds(0.5);
    EXPECT_FALSE(splash.ActiveSelf());
}

// --check-content holds the loader's count to the level files shipped: short, long, renamed to nothing.
TEST(LevelLoading, TheContentCheckHoldsTheCountToTheShippedLevelFiles)
{
    // One generated content folder: the loader's CountLevel, the number of level files written, an
    // optional JSON list of renames, and the exact messages the check must report.
    struct CountCase {
        int count;
        int shipped;
        const char* names;
        std::vector<std::string> expected;
    };
    // Every message starts with the scene file and the path of the component in it, followed by
    // the name of the field at fault.
    const std::string at = "scenes/MainScene.json: /objects/0/components/0/";
    // In the last case level 2's rename is reported, but level 9's is not, although "Gone" has no
    // file either: 9 lies beyond the count of 3.
    const CountCase cases[] = {
        {3, 3, nullptr, {}},
        {4, 3, nullptr, {at + "CountLevel: CountLevel is 4 but there is no level file 'Level4': the game would fall back to Level1"}},
        {2, 3, nullptr, {at + "CountLevel: CountLevel is 2 but 3 level files are shipped: Level3 would never be played"}},
        {1, 3, nullptr, {at + "CountLevel: CountLevel is 1 but 3 level files are shipped: Level2 to Level3 would never be played"}},
        {3, 3, R"([{"LevelId": 2, "LevelName": "Level2B", "LevelTypes": "B"}, {"LevelId": 9, "LevelName": "Gone", "LevelTypes": "B"}])",
         {at + "AbNameData: level 2 of group \"B\" is renamed to 'Level2B', which has no file"}},
    };
    for (const CountCase& each : cases) {
        SCOPED_TRACE("count " + std::to_string(each.count) + ", shipped " + std::to_string(each.shipped));
        testing_support::TempFolder content;
        content.Write("layers.json", R"({"layers": {"Default": 0}})");
        for (int level = 1; level <= each.shipped; ++level)
            content.Write("levels/Level" + std::to_string(level) + ".json", R"({"name": "L"})");
        // The component's closing brace is left off here and added when the scene is written, so
        // that AbNameData can be appended in between.
        std::string loader = R"({"type": "LevelManager", "CountLevel": )" + std::to_string(each.count);
        if (each.names) {
            content.Write("data/Names.json", std::string(R"({"type": "LevelNameDataAB", "LevelsChangeNames": )") + each.names + "}");
            loader += R"(, "AbNameData": "Names")";
        }
        content.Write("scenes/MainScene.json", R"({"objects": [{"name": "LevelLoader", "components": [)" + loader + "}]}]}");
        testing_support::TestEngine test(content.Path());
        std::vector<std::string> lines;
        for (const engine::ContentError& error : test.assets->CheckAll())
            lines.push_back(error.ToString());
        // The whole list is compared, so an unexpected extra message fails the case just as a
        // missing one does.
        EXPECT_EQ(lines, each.expected);
    }
}
