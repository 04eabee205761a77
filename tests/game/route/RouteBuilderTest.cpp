/*
 * Checks how a ride is made from data: which enemies a roster hands out for a difficulty, how
 * platforms become spline points joined by raised bridges, and how arenas end up in the mover's
 * list. The first tests call the classes directly in a TestEngine, with small helpers that build
 * rosters and platforms in code. The last two run the program itself with --build-route on files
 * in a temporary folder, then judge its exit code, error text and written level. Spline point
 * order matters throughout: expected positions are looked up by index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "game/route/CharacterDatas.h"
#include "game/route/CreateSplineFromArena.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/route/PlatformHelper.h"
#include "platform/core/Random.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineControlPoint.h"
#include "support/Process.h"
#include "support/TestEngine.h"

using namespace game;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

// Each number serves as both the difficulty and the template name's suffix. Records keep the order
// given here, so a test can pass an unsorted list to show that sorting is the roster's own work.
std::unique_ptr<CharacterDatas> Roster(std::vector<int> difficulties, float deviation = 0.25f)
{
    auto roster = std::make_unique<CharacterDatas>();
    roster->CreatedRandomDeviation = deviation;
    for (const int each : difficulties)
        roster->EnemyList.push_back({engine::TemplateKey{"enemies/Kind" + std::to_string(each)}, each});
    return roster;
}

// Which list places the picks came from, over many draws.
std::set<int> PickedDifficulties(const std::unique_ptr<CharacterDatas>& roster, int difficulty)
{
    std::set<int> seen;
    // With 1 as both minimum and maximum, each draw asks for a single record, so the set collects
    // the places a pick can land on. It needs many draws, since one draw shows one place of the
    // spread.
    for (int i = 0; i < 400; ++i)
        for (const EnemyData& each : roster->GetEnemyForDificulty(difficulty, 1, 1))
            seen.insert(each.Dificulty);
    return seen;
}

// A platform with its entry and exit marks.
PlatformHelper& Platform(TestEngine& test, int number, glm::vec3 in, glm::vec3 out)
{
    engine::GameObject& object = test.engine.CreateObject("Platform" + std::to_string(number));
    PlatformHelper& platform = object.AddComponent<PlatformHelper>();
    platform.CurentNumber = number;
    // The marks are children of a platform that is never moved, and they are placed with
    // SetPosition, so the coordinates a test passes are the ones the builder works with.
    engine::GameObject& entry = test.engine.CreateObject("In", &object.GetTransform());
    entry.GetTransform().SetPosition(in);
    engine::GameObject& exit = test.engine.CreateObject("Out", &object.GetTransform());
    exit.GetTransform().SetPosition(out);
    platform.InPoint = &entry.GetTransform();
    platform.OutPoint = &exit.GetTransform();
    return platform;
}

std::vector<glm::vec3> Points(const engine::Spline& spline)
{
    std::vector<glm::vec3> points;
    for (int i = 0; i < spline.PointCount(); ++i)
        points.push_back(spline.Point(i)->GetTransform().Position());
    return points;
}

}

TEST(EnemyPick, TakesTheHardestBelowTheRequestAndSpreadsAroundIt)
{
    TestEngine test;
    // A fixed seed gives the same draws on each run, so the exact set comparisons below do not
    // depend on luck.
    engine::Random::Seed(3);
    // Difficulties 1..4, asking for 2: mid is index 1, a spread of one place either side.
    EXPECT_EQ(PickedDifficulties(Roster({3, 1, 4, 2}), 2), (std::set<int>{1, 2, 3}));
    // Above every difficulty: mid is the last index but one.
    EXPECT_EQ(PickedDifficulties(Roster({1, 2, 3, 4}), 9), (std::set<int>{2, 3, 4}));
    // No spread: the one record below the first harder one, every time.
    EXPECT_EQ(PickedDifficulties(Roster({1, 2, 3, 4}, 0.0f), 3), (std::set<int>{3}));
    // An empty roster gives an empty list, even though the call asks for at least 2.
    EXPECT_TRUE(Roster({})->GetEnemyForDificulty(1, 2, 5).empty());

    std::set<std::size_t> counts;
    // The roster holds two records while up to four are asked for, so the larger counts also show
    // that a record may be picked more than once.
    for (int i = 0; i < 200; ++i)
        counts.insert(Roster({1, 2})->GetEnemyForDificulty(1, 2, 4).size());
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4})) << "both ends of the count included";

    EXPECT_EQ(Roster({2, 5, 1})->GetMaxSizeofDificulty(), 5);
    // The priority figure is the sum of the difficulties, 2 + 5 + 1 = 8, while the call above it
    // returns the largest one.
    EXPECT_EQ(Roster({2, 5, 1})->GetMaxSizeofPriority(), 8);
    EXPECT_EQ(Roster({})->GetMaxSizeofDificulty(), 0);
    // A spread far past the list's ends stays inside it.
    const auto wide = Roster({1, 2, 3}, 5.0f);
    for (int i = 0; i < 100; ++i) {
        // The result is a position in the three-record list, so 0 to 2 are the usable values. A
        // hundred draws are taken because one draw inside the range would prove little.
        const int index = wide->GetNeededId(1, 3);
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 2);
    }
}

TEST(RouteBuilding, BridgesArcOverTheHigherEndAndCornersAreSharp)
{
    TestEngine test;
    engine::Spline& spline = test.engine.CreateObject("Route").AddComponent<engine::Spline>();
    CreateSplineFromArena& builder = test.engine.CreateObject("Builder").AddComponent<CreateSplineFromArena>();
    builder.Spline = &spline;
    // The lift is added to the higher of a bridge's two ends: 1 + 2 = 3 for the first bridge and 6
    // + 2 = 8 for the second.
    builder.UpDistance = 2.0f;
    builder.Distance = 3.0f;
    // Keeping the first entry gives eight points: two for each of three platforms and one bridge
    // in each of the two gaps.
    builder.RemoveFirstPoint = false;
    // Listed out of order: the route follows CurentNumber. Roof 1 is low, roof 2 high.
    PlatformHelper& high = Platform(test, 2, {0, 6, 40}, {0, 6, 50});
    PlatformHelper& start = Platform(test, 0, {0, 0, 0}, {0, 0, 10});
    PlatformHelper& low = Platform(test, 1, {0, 1, 20}, {0, 1, 30});
    // The null entry must be skipped without leaving a gap or an extra point, which the size check
    // below would show.
    builder.Platforms = {&high, nullptr, &start, &low};
    builder.Build();

    // The bridge moves along the horizontal part of the unit direction between the two ends, so a
    // climb shortens the stand-off.
    const std::vector<glm::vec3> expected = {
        {0, 0, 0}, {0, 0, 10},
        // Entry 1 (height 1) is above exit 0's height minus the lift: the bridge stands off the entry.
        {0, 3, 20 - 3 * 10 / std::sqrt(101.0f)}, {0, 1, 20}, {0, 1, 30},
        // Entry 2 (height 6) too: off the entry, towards the exit it comes from.
        {0, 8, 40 - 3 * 10 / std::sqrt(125.0f)}, {0, 6, 40}, {0, 6, 50}};
    // The sizes must match before the loop, which indexes the built points by the expected list's
    // length. For the first bridge, (0, 0, 10) to (0, 1, 20) is sqrt(101) = 10.05 long, so the
    // stand-off is 3 * 10 / 10.05 = 2.985 and z is 17.015.
    ASSERT_EQ(Points(spline).size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(glm::distance(Points(spline)[i], expected[i]), 0.0f, 1e-4f) << "point " << i;
    // A platform's PointCurent is its entry point. Index 3 follows the start's two points and the
    // first bridge.
    EXPECT_EQ(&low.PointCurent->Object(), spline.Point(3));
    const engine::SplineControlPoint& corner = *spline.Point(4)->GetComponent<engine::SplineControlPoint>();
    EXPECT_FALSE(corner.AutoHandles);
    EXPECT_EQ(corner.AutoHandleDistance, 0.0f);
    EXPECT_EQ(builder.GetLastPosition(), glm::vec3(0, 6, 50));

    // Dropping from a high exit to a low entry: the bridge stands off the exit instead.
    builder.UpDistance = 1.0f;
    // BridgePoint measures from the last exit Build left behind, (0, 6, 50). The way to (0, 0, 60)
    // is sqrt(136) = 11.66 long, so the point lies 3 * 10 / 11.66 = 2.57 past the exit, at height
    // 6 + 1 = 7.
    EXPECT_NEAR(glm::distance(builder.BridgePoint({0, 0, 60}), glm::vec3(0, 7, 50 + 3 * 10 / std::sqrt(136.0f))), 0.0f, 1e-4f);
    // An entry on the exit itself gives no direction: straight up.
    EXPECT_NEAR(glm::distance(builder.BridgePoint({0, 6, 50}), glm::vec3(0, 7, 50)), 0.0f, 1e-4f);
}

// With RemoveFirstPoint left at its default, the start platform's entry is dropped and four points
// remain: its exit, the bridge, and the second platform's entry and exit.
TEST(RouteBuilding, TheArenaBuilderStartsOnTheFirstExit)
{
    TestEngine test;
    engine::Spline& spline = test.engine.CreateObject("Route").AddComponent<engine::Spline>();
    CreateSplineFromArena& builder = test.engine.CreateObject("Builder").AddComponent<CreateSplineFromArena>();
    EXPECT_TRUE(builder.RemoveFirstPoint);
    builder.Spline = &spline;
    PlatformHelper& start = Platform(test, 0, {0, 0, 0}, {0, 0, 10});
    builder.Platforms = {&start, &Platform(test, 1, {0, 0, 20}, {0, 0, 30})};
    builder.Build();
    test.Frames(1);
    ASSERT_EQ(spline.PointCount(), 4);
    EXPECT_EQ(Points(spline).front(), glm::vec3(0, 0, 10));
    // The start's PointCurent would normally be its entry point. As that one is gone, it has to
    // refer to the exit, now the first point of the spline.
    EXPECT_EQ(&start.PointCurent->Object(), spline.Point(0));
}

TEST(RouteBuilding, TheArenaListIsOrderedByNameAsText)
{
    TestEngine test;
    MovingController& mover = test.engine.CreateObject("Rider").AddComponent<MovingController>();
    // Created out of order, so creation order cannot pass for a sorted list.
    for (const char* name : {"Arena2", "Arena10", "Arena1"})
        test.engine.CreateObject(name).AddComponent<MovingArena>();
    // A disabled arena stays out of the list. By name it would come first, so the final comparison
    // would show it at once.
    test.engine.CreateObject("Arena0").AddComponent<MovingArena>().SetEnabled(false);
    CreateSplineFromArena& builder = test.engine.CreateObject("Builder").AddComponent<CreateSplineFromArena>();
    // A mover exists in the scene, but the builder's controller is not set yet, and the builder
    // must not go looking for one.
    builder.TestSetPoints();
    EXPECT_TRUE(mover.Objectives.empty()) << "no route mover, no change";
    builder.controller = &mover;
    builder.TestSetPoints();
    std::vector<std::string> names;
    for (const engine::Ref<MovingArena>& arena : mover.Objectives)
        names.push_back(arena->Object().Name());
    // As text, Arena10 sorts before Arena2, so numbers need leading zeros to ride in numeric
    // order. The tool's own names, such as Arena00, have them.
    EXPECT_EQ(names, (std::vector<std::string>{"Arena1", "Arena10", "Arena2"}));
}

namespace {

// The x values 0.125, 0.375 and 2.625 are exact in binary, so in centimetres (12.5, 37.5, 262.5)
// they are true ties and test the rounding rule itself, not float noise.
const char* kRooftops = R"({
  "name": "Rooftops", "builder": "roof", "UpDistance": 1.5, "Distance": 2.5, "enemies": "route/Roster", "seed": 4,
  "platforms": [
    {"CurentNumber": 0, "InPoint": [0.125, 0, 0], "OutPoint": [0, 0, 8]},
    {"CurentNumber": 1, "Dificulty": 2, "MinCharacter": 2, "MaxCharacter": 3, "InPoint": [0.375, 1, 20], "OutPoint": [0, 1, 30],
     "SpownPoint": [0, 1, 34], "HeightSpawnPointSize": 3, "WightSpawnPointSize": 5},
    {"CurentNumber": 2, "InPoint": [2.625, 0, 44], "OutPoint": [0, 0, 52]}
  ]})";

// The quotes keep a folder path with spaces together as one argument.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}

// The tool's level goes through the same loader --check-content uses, problem-free.
TEST(RouteBuilderTool, WritesALevelTheContentCheckAcceptsWithPositionsToTheCentimetre)
{
    TempFolder folder;
    folder.Write("Rooftops.json", kRooftops);
    const auto result = testing_support::RunPopshot("--build-route " + Quoted(folder.Path() / "Rooftops.json") + " --out " + Quoted(folder.Path() / "Level.json"));
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const nlohmann::json level = nlohmann::json::parse(folder.Read("Level.json"));

    // The real content folder is needed here, because the level refers to templates that the
    // loader must find.
    TestEngine test(POPSHOT_CONTENT_DIR);
    std::vector<engine::ContentError> errors;
    test.assets->LoadLayers(errors);
    engine::GameObject* built = test.assets->Instantiate(level, "Level.json", nullptr, &errors);
    ASSERT_NE(built, nullptr);
    for (const engine::ContentError& error : errors)
        ADD_FAILURE() << error.ToString();

    // Children are reached by index, so the name is checked first. Under Route the points run
    // entry, exit, bridge, which puts the three platforms' entries at 0, 3 and 6.
    const nlohmann::json& route = level["children"][2];
    ASSERT_EQ(route["name"], "Route");
    // Halves go to the even centimetre; the arena builder's first entry is kept by the roof builder.
    EXPECT_EQ(route["children"][0]["position"], nlohmann::json::parse("[0.12, 0.0, 0.0]"));
    EXPECT_EQ(route["children"][3]["position"], nlohmann::json::parse("[0.38, 1.0, 20.0]"));
    EXPECT_EQ(route["children"][6]["position"], nlohmann::json::parse("[2.62, 0.0, 44.0]"));
    // From (0, 0, 8) to (0.375, 1, 20) is 12.05 long. Going back 2.5 along it gives x = 0.375 -
    // 0.078 = 0.297 and z = 20 - 2.49 = 17.51, and the height is 1 + 1.5.
    EXPECT_EQ(route["children"][2]["position"], nlohmann::json::parse("[0.3, 2.5, 17.51]")) << "the bridge off the higher entry";
    const nlohmann::json& objectives = level["children"][3]["overrides"]["."]["MovingController"]["Objectives"];
    EXPECT_EQ(objectives, nlohmann::json::parse(R"(["Route/Arena00", "Route/Arena01", "Route/Arena02"])"));
    const nlohmann::json& fight = route["children"][3];
    EXPECT_GE(fight["children"].size(), 2u);
    EXPECT_LE(fight["children"].size(), 3u);
    for (const nlohmann::json& enemy : fight["children"]) {
        const double x = enemy["position"][0].get<double>();
        // Exact comparison works because reading a one-decimal number and dividing a whole number
        // by 10 both give the nearest double.
        EXPECT_EQ(std::round(x * 10.0) / 10.0, x) << "enemies stand on the decimetre";
        // Half the spawn width of 5 is 2.5. The 0.4 on top is slack, slightly more than the
        // entry's x of 0.375.
        EXPECT_LE(std::abs(x), 2.5 + 0.4);
    }
    // The platforms file says nothing about winning, so the tool itself puts the Win object on the
    // last arena.
    EXPECT_EQ(route["children"][6]["children"][0]["name"], "Win");

    // The same file and seed make the same level.
    const auto again = testing_support::RunPopshot("--build-route " + Quoted(folder.Path() / "Rooftops.json") + " --out " + Quoted(folder.Path() / "Again.json"));
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    // The files are compared as text, so key order and number formatting must repeat as well as
    // the random picks.
    EXPECT_EQ(folder.Read("Again.json"), folder.Read("Level.json"));
}

TEST(RouteBuilderTool, ABadPlatformsFileIsReportedInPlaceAndWritesNothing)
{
    struct Case {
        std::string text;
        // The start of the expected message, from the file name on. The part after the colon is
        // the path to the faulty value inside the JSON.
        std::string line;
    };
    const std::vector<Case> cases = {
        {"{", "Bad.json: /: malformed JSON"},
        {R"({"name": "A", "platforms": [{"InPoint": [0, 0, 0], "OutPoint": [0, 0, 1]}]})", "Bad.json: /platforms: expected a list of 2 to"},
        {R"({"name": "A", "platforms": [{"InPoint": [0, 0, 0], "OutPoint": [0, 0, 1]}, {"InPoint": [0, "up", 0], "OutPoint": [0, 0, 9]}]})",
         "Bad.json: /platforms/1/InPoint: expected [x, y, z]"},
        {R"({"name": "A", "UpDistance": -1, "platforms": [{"InPoint": [0, 0, 0], "OutPoint": [0, 0, 1]}, {"InPoint": [0, 0, 5], "OutPoint": [0, 0, 9]}]})",
         "Bad.json: /UpDistance: expected a number from 0 to 100"},
        {R"({"name": "A", "enemies": "route/Nothing", "platforms": [{"InPoint": [0, 0, 0], "OutPoint": [0, 0, 1]}, {"InPoint": [0, 0, 5], "OutPoint": [0, 0, 9]}]})",
         "Bad.json: /enemies: "},
        {R"({"name": "A", "platforms": [{"InPoint": [0, 0, 0], "OutPoint": [0, 0, 1], "Colour": 1}, {"InPoint": [0, 0, 5], "OutPoint": [0, 0, 9]}]})",
         "Bad.json: /platforms/0/Colour: unknown key 'Colour'"},
    };
    for (const Case& each : cases) {
        TempFolder folder;
        folder.Write("Bad.json", each.text);
        // An earlier result is already in place, so a run that empties or replaces the output
        // before checking its input is caught.
        folder.Write("Level.json", "kept");
        const auto result = testing_support::RunPopshot("--build-route " + Quoted(folder.Path() / "Bad.json") + " --out " + Quoted(folder.Path() / "Level.json"));
        EXPECT_EQ(result.ExitCode, 1) << each.text;
        EXPECT_NE(result.Err.find((folder.Path() / each.line).string()), std::string::npos) << result.Err;
        EXPECT_EQ(folder.Read("Level.json"), "kept") << "nothing written for " << each.text;
        // Two entries, the input and the old output, mean that no temporary file was left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 2);
    }
    // Wrong usage exits with 2, distinct from the 1 for a file with bad content.
    EXPECT_EQ(testing_support::RunPopshot("--build-route only.json").ExitCode, 2) << "--out is needed";
}
