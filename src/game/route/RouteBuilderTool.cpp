/*
 * Turns a JSON list of platforms into a level file. PlatformsFileReader checks the input and
 * collects its problems, and only a plan with none goes on. LevelWriter then creates live engine
 * objects from that plan, lets one of the two route builders lay the spline, and reads the result
 * back into JSON together with blocks, ground, arenas, enemies and the rider's rig. The order
 * matters: the roster is loaded and the random generator seeded before writing starts, and the
 * arenas are named before the mover's list is gathered by name.
 */
#include "game/route/RouteBuilderTool.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/route/CharacterDatas.h"
#include "game/route/CreateSplineFromArena.h"
#include "game/route/CreateSplineFromRoof.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/route/PlatformHelper.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SmallFile.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineControlPoint.h"

namespace game {

namespace {

// Keeps the keys in the order written, so built levels read like the hand-made ones.
using json = nlohmann::ordered_json;

// One mebibyte, handed to SmallFile::Read as its size limit.
constexpr std::size_t kMaxPlatformsFileBytes = 1 << 20;
// Routes stay well inside this many metres of the origin.
constexpr double kFarthestCoordinate = 10000.0;
// Enough for any level, few enough that a typo cannot fill a disk.
constexpr int kMostPlatforms = 200;
// Caps both MinCharacter and MaxCharacter.
constexpr int kMostEnemiesPerPlatform = 20;
// The blocks under the platforms reach past the route and the spawn area by this much.
constexpr float kPlatformMargin = 1.5f;
// The ground's top is half a metre below the route's lowest ground.
constexpr float kGroundTop = -0.5f;

// One platform of the file, checked.
struct PlannedPlatform {
    // Becomes the helper's CurentNumber. It may be negative, and several platforms may share one,
    // since nothing checks for duplicates.
    int number = 0;
    int difficulty = 1;
    // The reader rejects a platform where this is more than `most`.
    int fewest = 0;
    // Zero means the platform takes no enemies; the spawn area is then left out of the block and
    // SpownPoint may be missing from the file.
    int most = 0;
    glm::vec3 in{0.0f};
    glm::vec3 out{0.0f};
    // Centre of the spawn area, which is flat: enemies are spread in x and z but keep this height.
    glm::vec3 spawn{0.0f};
    // Full extent of the spawn area along z, from HeightSpawnPointSize; despite that key it is not
    // a vertical size.
    float depth = 0.0f;
    // Full extent of the spawn area along x, from WightSpawnPointSize.
    float width = 0.0f;
};

// The whole file after checking. LevelWriter keeps a reference to it and pointers into
// `platforms`, so it must outlive the writer and the vector must not change meanwhile.
struct PlannedRoute {
    std::string name;
    bool roofs = false;
    float up = 0.0f;
    float distance = 0.0f;
    // Empty when the file doesn't say, which leaves the chosen builder's own default in place.
    std::optional<bool> removeFirst;
    // Key of the CharacterDatas asset; empty when the file names none, and then no platform may
    // ask for enemies.
    std::string enemies;
    std::uint64_t seed = 1;
    std::vector<PlannedPlatform> platforms;
};

// Reads the platforms file's fields, each problem with its place in the file.
class PlatformsFileReader {
public:
    explicit PlatformsFileReader(std::string file) : file_(std::move(file)) {}

    // A bad field is recorded and replaced by a fallback, so reading goes on and one run can list
    // many problems. Only a root that is no object or an unusable platform list stops it early. A
    // plan comes back only if no problem was recorded at all.
    std::optional<PlannedRoute> Read(const json& root)
    {
        PlannedRoute route;
        if (!root.is_object()) {
            Fail("", "expected an object with \"name\" and \"platforms\"");
            return std::nullopt;
        }
        // Unknown keys count as problems, so a misspelt optional key is reported instead of
        // quietly falling back to its default.
        Known(root, "", {"name", "builder", "UpDistance", "Distance", "RemoveFirstPoint", "enemies", "seed", "platforms"});
        route.name = Text(root, "", "name", true);
        const std::string builder = root.contains("builder") ? Text(root, "", "builder", false) : "arena";
        if (builder != "arena" && builder != "roof")
            Fail("/builder", "expected \"arena\" or \"roof\"");
        route.roofs = builder == "roof";
        route.up = Number(root, "", "UpDistance", 0.0f, 0.0, 100.0);
        route.distance = Number(root, "", "Distance", 0.0f, 0.0, 100.0);
        if (root.contains("RemoveFirstPoint")) {
            if (root["RemoveFirstPoint"].is_boolean())
                route.removeFirst = root["RemoveFirstPoint"].get<bool>();
            else
                Fail("/RemoveFirstPoint", "expected true or false");
        }
        // Must be read before the platforms, because ReadPlatform looks at route.enemies to decide
        // whether a platform may have any.
        if (root.contains("enemies"))
            route.enemies = Text(root, "", "enemies", false);
        // The upper bound of 2^30 fits an int, and the lower bound of 0 keeps the cast to unsigned
        // from wrapping.
        route.seed = static_cast<std::uint64_t>(Integer(root, "", "seed", 1, 0, 1 << 30));
        const json* platforms = root.contains("platforms") ? &root["platforms"] : nullptr;
        if (!platforms || !platforms->is_array() || platforms->size() < 2 || platforms->size() > kMostPlatforms) {
            Fail("/platforms", "expected a list of 2 to " + std::to_string(kMostPlatforms) + " platforms (the start, ..., the finish)");
            return std::nullopt;
        }
        // Start and finish are judged by place in the file: with 4 platforms, indices 0 and 3 are
        // the ones that may take no enemies.
        for (std::size_t i = 0; i < platforms->size(); ++i)
            route.platforms.push_back(ReadPlatform((*platforms)[i], "/platforms/" + std::to_string(i), i == 0 || i + 1 == platforms->size(), route));
        if (!problems_.empty())
            return std::nullopt;
        return route;
    }

    void Fail(const std::string& pointer, const std::string& message) { problems_.push_back({file_, pointer, message}); }
    std::vector<std::string> Problems() const
    {
        std::vector<std::string> lines;
        for (const engine::ContentError& problem : problems_)
            lines.push_back(problem.ToString());
        return lines;
    }
    bool Failed() const { return !problems_.empty(); }

private:
    PlannedPlatform ReadPlatform(const json& node, const std::string& at, bool startOrFinish, const PlannedRoute& route)
    {
        PlannedPlatform platform;
        if (!node.is_object()) {
            Fail(at, "expected a platform object");
            // The default platform only fills the slot; the recorded problem makes Read give up
            // the plan.
            return platform;
        }
        Known(node, at, {"CurentNumber", "Dificulty", "MinCharacter", "MaxCharacter", "InPoint", "OutPoint", "SpownPoint",
                         "HeightSpawnPointSize", "WightSpawnPointSize"});
        platform.number = Integer(node, at, "CurentNumber", 0, -kMostPlatforms * 100, kMostPlatforms * 100);
        platform.difficulty = Integer(node, at, "Dificulty", 1, 0, 1000);
        platform.fewest = Integer(node, at, "MinCharacter", 0, 0, kMostEnemiesPerPlatform);
        platform.most = Integer(node, at, "MaxCharacter", 0, 0, kMostEnemiesPerPlatform);
        if (platform.fewest > platform.most)
            Fail(at + "/MinCharacter", "is more than MaxCharacter");
        if (startOrFinish && platform.most > 0)
            Fail(at + "/MaxCharacter", "the first platform is the start and the last the finish: they take no enemies");
        if (platform.most > 0 && route.enemies.empty())
            Fail(at + "/MaxCharacter", "enemies need an \"enemies\" roster (a CharacterDatas key)");
        platform.in = Point(node, at, "InPoint", true);
        platform.out = Point(node, at, "OutPoint", true);
        // Needed only where enemies appear; otherwise a missing point reads as the origin and goes
        // unused in the block and the arena.
        platform.spawn = Point(node, at, "SpownPoint", platform.most > 0);
        platform.depth = Number(node, at, "HeightSpawnPointSize", 0.0f, 0.0, 100.0);
        platform.width = Number(node, at, "WightSpawnPointSize", 0.0f, 0.0, 100.0);
        return platform;
    }

    void Known(const json& node, const std::string& at, std::initializer_list<const char*> keys)
    {
        // Reports every key not in the list, each under its own pointer, and lets reading
        // continue.
        for (auto it = node.begin(); it != node.end(); ++it)
            if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return it.key() == key; }))
                Fail(at + "/" + it.key(), "unknown key '" + it.key() + "'");
    }

    std::string Text(const json& node, const std::string& at, const char* key, bool required)
    {
        if (!node.contains(key)) {
            if (required)
                Fail(at + "/" + key, "is missing");
            // Empty stands for both "absent" and "rejected"; for an optional key only the recorded
            // problems tell them apart.
            return {};
        }
        if (!node[key].is_string() || node[key].get<std::string>().empty()) {
            Fail(at + "/" + key, "expected a non-empty text");
            return {};
        }
        return node[key].get<std::string>();
    }

    float Number(const json& node, const std::string& at, const char* key, float fallback, double lowest, double highest)
    {
        if (!node.contains(key))
            return fallback;
        const json& value = node[key];
        // Written as "not within the range" rather than "below or above it", so a value that
        // compares false with everything would be refused too.
        if (!value.is_number() || !(value.get<double>() >= lowest && value.get<double>() <= highest)) {
            Fail(at + "/" + key, "expected a number from " + Short(lowest) + " to " + Short(highest));
            return fallback;
        }
        return value.get<float>();
    }

    int Integer(const json& node, const std::string& at, const char* key, int fallback, int lowest, int highest)
    {
        if (!node.contains(key))
            return fallback;
        const json& value = node[key];
        // A number written with a fraction is refused even if it is whole: 3 passes, 3.0 does not.
        if (!value.is_number_integer() || value.get<std::int64_t>() < lowest || value.get<std::int64_t>() > highest) {
            Fail(at + "/" + key, "expected a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
            return fallback;
        }
        return value.get<int>();
    }

    glm::vec3 Point(const json& node, const std::string& at, const char* key, bool required)
    {
        if (!node.contains(key)) {
            if (required)
                Fail(at + "/" + key, "is missing");
            return glm::vec3(0.0f);
        }
        const json& value = node[key];
        const auto coordinate = [](const json& each) {
            return each.is_number() && std::abs(each.get<double>()) <= kFarthestCoordinate;
        };
        // The size is checked before the elements, so the three reads below cannot miss.
        if (!value.is_array() || value.size() != 3 || !std::all_of(value.begin(), value.end(), coordinate)) {
            Fail(at + "/" + key, "expected [x, y, z] in metres, each within " + Short(kFarthestCoordinate));
            return glm::vec3(0.0f);
        }
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    }

    static std::string Short(double value)
    {
        std::string text = std::to_string(value);
        // The decimal point ends the trimming, so whole numbers keep their own zeros: 100 goes
        // from "100.000000" to "100." and then "100", while 0.5 ends as "0.5".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    }

    std::string file_;
    std::vector<engine::ContentError> problems_;
};

// Halves go to the even neighbour (the default rounding mode); no "-0" in the file.
double RoundTo(float value, double step)
{
    // Counts whole steps and scales back: 1.237 at 0.01 is 123.7 steps, so 124 and 1.24; 0.25 at
    // 0.1 is 2.5 steps, so 2 and 0.2.
    const double rounded = std::nearbyint(static_cast<double>(value) / step) * step;
    // Scaling back leaves noise, as 3 * 0.1 gives 0.30000000000000004; the second rounding, to
    // thousandths, writes 0.3. A step finer than 0.001 would be lost here.
    return rounded == 0.0 ? 0.0 : std::round(rounded * 1000.0) / 1000.0;
}

json Written(const glm::vec3& value, double step) { return json::array({RoundTo(value.x, step), RoundTo(value.y, step), RoundTo(value.z, step)}); }

// Route points, blocks and ground are written to the centimetre.
constexpr double kPointStep = 0.01;
// Enemy offsets are written to ten centimetres.
constexpr double kEnemyStep = 0.1;

// Pads the index to at least two digits: 7 gives "Arena07" and 12 gives "Arena12". The padding
// puts "Arena02" ahead of "Arena10" when TestSetPoints sorts by name.
std::string Numbered(const char* prefix, std::size_t index)
{
    const std::string digits = std::to_string(index);
    return prefix + std::string(digits.size() < 2 ? 2 - digits.size() : 0, '0') + digits;
}

// The block under one platform: from the ground up to its route, around its route and spawn area.
json PlatformBlock(const PlannedPlatform& platform, std::size_t index)
{
    glm::vec3 low = glm::min(platform.in, platform.out);
    glm::vec3 high = glm::max(platform.in, platform.out);
    if (platform.most > 0) {
        // Width runs along x and depth along z, matching the spread of the enemies in ArenaInto,
        // so their spots lie over the block.
        const glm::vec3 half(platform.width * 0.5f, 0.0f, platform.depth * 0.5f);
        low = glm::min(low, platform.spawn - half);
        high = glm::max(high, platform.spawn + half);
    }
    low -= glm::vec3(kPlatformMargin, 0.0f, kPlatformMargin);
    high += glm::vec3(kPlatformMargin, 0.0f, kPlatformMargin);
    // The lower of the two ends, so the block doesn't rise above either. With entry (0, 2, 10),
    // exit (0, 3, 20) and no enemies, top is 2, the centre is (0, 0.75, 15) and the size (3, 2.5,
    // 13).
    const float top = std::min(platform.in.y, platform.out.y);
    const glm::vec3 centre((low.x + high.x) * 0.5f, (top + kGroundTop) * 0.5f, (low.z + high.z) * 0.5f);
    // A route at or below the ground's top would give a zero or negative height; 0.1 keeps the
    // block solid.
    const glm::vec3 size(high.x - low.x, std::max(top - kGroundTop, 0.1f), high.z - low.z);
    return {{"name", Numbered("Block", index)}, {"position", Written(centre, kPointStep)}, {"scale", Written(size, kPointStep)},
            {"components", json::array({{{"type", "MeshRenderer"}, {"Mesh", "Box"}, {"Materials", json::array({"materials/Platform"})}},
                                        {{"type", "BoxCollider"}}})}};
}

// The built level, from the live route the builders made.
class LevelWriter {
public:
    // A null roster is allowed and means that no arena gets enemies.
    LevelWriter(const PlannedRoute& route, CharacterDatas* roster) : route_(route), roster_(roster) {}

    // Builds the route live in the given engine and then describes it. The objects made here stay
    // in that engine, and TestSetPoints gathers every active arena it holds, so the scene should
    // have none of its own beforehand.
    json Write(engine::Engine& engine)
    {
        engine::GameObject& rider = engine.CreateObject("PlayerRig");
        MovingController& mover = rider.AddComponent<MovingController>();
        engine::Spline& spline = engine.CreateObject("Route").AddComponent<engine::Spline>();
        std::vector<PlatformHelper*> helpers;
        for (const PlannedPlatform& planned : route_.platforms)
            helpers.push_back(&Helper(engine, planned));
        RouteBuilder& builder = route_.roofs ? static_cast<RouteBuilder&>(engine.CreateObject("Builder").AddComponent<CreateSplineFromRoof>())
                                             : engine.CreateObject("Builder").AddComponent<CreateSplineFromArena>();
        builder.Spline = &spline;
        builder.UpDistance = route_.up;
        builder.Distance = route_.distance;
        builder.controller = &mover;
        if (route_.removeFirst)
            builder.RemoveFirstPoint = *route_.removeFirst;
        // The arena builder is handed its platforms one by one; the roof builder gets no list and
        // its Build is called as it is.
        if (auto* arenas = dynamic_cast<CreateSplineFromArena*>(&builder)) {
            for (PlatformHelper* helper : helpers)
                arenas->Platforms.push_back(helper);
            arenas->Build();
        } else {
            static_cast<CreateSplineFromRoof&>(builder).Build();
        }
        // The helpers are still in file order. Sorting them with the comparison BuildFrom uses
        // makes index i the platform's place on the route, on which the arena names, the blocks
        // and the finish rely.
        std::stable_sort(helpers.begin(), helpers.end(), PlatformHelper::Before);
        for (std::size_t i = 0; i < helpers.size(); ++i)
            if (helpers[i]->PointCurent) {
                // The name is set before TestSetPoints runs, because it orders the arenas by it.
                // Platforms without a PointCurent get no arena.
                helpers[i]->PointCurent->Object().SetName(Numbered("Arena", i));
                helpers[i]->PointCurent->Object().AddComponent<MovingArena>();
            }
        builder.TestSetPoints();
        return Level(spline, helpers, mover);
    }

private:
    PlatformHelper& Helper(engine::Engine& engine, const PlannedPlatform& planned)
    {
        engine::GameObject& object = engine.CreateObject("Platform");
        PlatformHelper& helper = object.AddComponent<PlatformHelper>();
        const auto mark = [&](const char* name, const glm::vec3& at) {
            engine::GameObject& point = engine.CreateObject(name, &object.GetTransform());
            point.GetTransform().SetPosition(at);
            return &point.GetTransform();
        };
        helper.InPoint = mark("In", planned.in);
        helper.OutPoint = mark("Out", planned.out);
        helper.SpownPoint = mark("Spawn", planned.spawn);
        helper.CurentNumber = planned.number;
        helper.Dificulty = planned.difficulty;
        helper.MinCharacter = planned.fewest;
        helper.MaxCharacter = planned.most;
        helper.HeightSpawnPointSize = planned.depth;
        helper.WightSpawnPointSize = planned.width;
        helper.UsedCharacters = roster_;
        // Lets Level find the checked plan of a helper after the helpers have been sorted.
        planned_[&helper] = &planned;
        return helper;
    }

    json Level(const engine::Spline& spline, const std::vector<PlatformHelper*>& helpers, const MovingController& mover)
    {
        json points = json::array();
        for (int i = 0; i < spline.PointCount(); ++i) {
            engine::GameObject& point = *spline.Point(i);
            const glm::vec3 at = point.GetTransform().Position();
            // An exit point is appended at its OutPoint's own position, so an exact comparison is
            // enough to recognise it.
            const bool exit = std::any_of(helpers.begin(), helpers.end(), [&at](const PlatformHelper* each) { return each->OutPoint->Position() == at; });
            // Arena points keep their names, since ArenaInto and the objective paths depend on
            // them. The others are numbered by place on the spline: two platforms with all points
            // kept give Arena00, Exit01, Bridge02, Arena01, Exit04.
            if (point.Name().rfind("Arena", 0) != 0)
                point.SetName(Numbered(exit ? "Exit" : "Bridge", static_cast<std::size_t>(i)));
            json node = {{"name", point.Name()}, {"position", Written(point.GetTransform().Position(), kPointStep)},
                         {"components", json::array({{{"type", "SplineControlPoint"}, {"AutoHandles", false}, {"AutoHandleDistance", 0}}})}};
            points.push_back(node);
        }
        // Runs after the loop above, because ArenaInto looks up its node among the finished
        // points. The last helper in route order becomes the finish.
        for (std::size_t i = 0; i < helpers.size(); ++i)
            if (helpers[i]->PointCurent)
                ArenaInto(points, *helpers[i], i + 1 == helpers.size());
        // Follows the order TestSetPoints gave the mover. Each entry is a path such as
        // "Route/Arena00", so it has to match the object names written under "Route".
        json objectives = json::array();
        for (const engine::Ref<MovingArena>& arena : mover.Objectives)
            if (arena)
                objectives.push_back("Route/" + arena->Object().Name());
        json blocks = json::array();
        for (std::size_t i = 0; i < helpers.size(); ++i)
            blocks.push_back(PlatformBlock(*planned_.at(helpers[i]), i));
        // The z of the last point stands for the length of the level, and may be negative; hence
        // the absolute value in the ground's size.
        const float farthest = spline.PointCount() ? spline.Point(spline.PointCount() - 1)->GetTransform().Position().z : 0.0f;
        // Centred halfway along the route and 120 longer than it, so it reaches 60 past both ends:
        // a last z of 200 gives a centre at 100 and a span from -60 to 260. With a thickness of
        // 0.2, a centre 0.1 below kGroundTop puts the upper face exactly there.
        json ground = {{"name", "Ground"}, {"position", Written({0.0f, kGroundTop - 0.1f, farthest * 0.5f}, kPointStep)},
                       {"scale", Written({160.0f, 0.2f, std::abs(farthest) + 120.0f}, kPointStep)},
                       {"components", json::array({{{"type", "MeshRenderer"}, {"Mesh", "Box"}, {"Materials", json::array({"materials/Ground"})}},
                                                   {{"type", "BoxCollider"}}})}};
        // The rig is written as a template with two overrides, the spline and the objectives, and
        // not copied from the live rider, which was given only a MovingController.
        json rig = {{"template", "player/Rig"}, {"name", "PlayerRig"},
                    {"overrides", {{".", {{"SplineFollower", {{"Spline", "Route"}}}, {"MovingController", {{"Objectives", objectives}}}}}}}};
        return {{"name", route_.name},
                {"components", json::array({{{"type", "BossLevelData"}, {"IsBossLevel", false}}})},
                {"children", json::array({ground, {{"name", "Platforms"}, {"children", blocks}},
                                          {{"name", "Route"}, {"components", json::array({{{"type", "Spline"}}})}, {"children", points}}, rig})}};
    }

    // The arena on the platform's point: its picked enemies, or the level's win on the last platform.
    void ArenaInto(json& points, const PlatformHelper& platform, bool finish)
    {
        const std::string name = platform.PointCurent->Object().Name();
        // Dereferenced without a check: PointCurent must be a point of this spline, already
        // written under its arena name.
        json& node = *std::find_if(points.begin(), points.end(), [&](const json& each) { return each["name"] == name; });
        const glm::vec3 at = platform.PointCurent->GetTransform().Position();
        json children = json::array();
        json objectives = json::array();
        if (finish) {
            // The position is relative to the arena's point, here 6 along z.
            children.push_back({{"name", "Win"}, {"position", json::array({0, 0, 6})}, {"components", json::array({{{"type", "WinObjective"}}})}});
            objectives.push_back("Route/" + name + "/Win");
        }
        std::map<std::string, int> counts;
        const std::vector<EnemyData> picked = roster_ && platform.MaxCharacter > 0
                                                  ? roster_->GetEnemyForDificulty(platform.Dificulty, platform.MinCharacter, platform.MaxCharacter)
                                                  : std::vector<EnemyData>();
        for (const EnemyData& enemy : picked) {
            // Takes the part after the last slash; in a key without one the search gives npos, and
            // npos + 1 wraps to 0, which keeps the whole key.
            const std::string kind = enemy.Enemy.Key.substr(enemy.Enemy.Key.find_last_of('/') + 1);
            // Counted per kind within this arena, so a key ending in "/Guard" gives Guard1, Guard2
            // and so on. The names must differ because the objective paths use them.
            const std::string enemyName = kind + std::to_string(++counts[kind]);
            // Up to half the size to either side of the spawn point: a width of 4 spreads x from
            // -2 to 2.
            const glm::vec3 spot = platform.SpownPoint->Position() +
                                   glm::vec3(engine::Random::Range(-0.5f, 0.5f) * platform.WightSpawnPointSize, 0.0f,
                                             engine::Random::Range(-0.5f, 0.5f) * platform.HeightSpawnPointSize);
            // Stored relative to the arena, which is the parent: a spot at (3, 2, 14) with the
            // arena at (0, 2, 10) is written as [3, 0, 4].
            children.push_back({{"template", enemy.Enemy.Key}, {"name", enemyName}, {"position", Written(spot - at, kEnemyStep)}});
            objectives.push_back("Route/" + name + "/" + enemyName);
        }
        // Added beside the SplineControlPoint that Level already wrote, so one object is both
        // route point and arena.
        node["components"].push_back({{"type", "MovingArena"}, {"Objectives", objectives}});
        if (!children.empty())
            node["children"] = children;
    }

    const PlannedRoute& route_;
    CharacterDatas* roster_;
    std::map<const PlatformHelper*, const PlannedPlatform*> planned_;
};

}

// Returns one line per problem, and an empty list on success. Input problems end the run before
// the output is touched.
std::vector<std::string> RouteBuilderTool::Build(const std::filesystem::path& input, const std::filesystem::path& out)
{
    const std::string file = input.string();
    PlatformsFileReader reader(file);
    std::string text;
    std::string problem;
    // A failed read that brings no message of its own is reported as a missing file.
    if (engine::SmallFile::Read(input, kMaxPlatformsFileBytes, text, problem) != engine::SmallFile::Status::Read) {
        reader.Fail("", problem.empty() ? "no such file" : problem);
        return reader.Problems();
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        reader.Fail("", "malformed JSON");
        return reader.Problems();
    }
    const std::optional<PlannedRoute> route = reader.Read(root);
    if (!route)
        return reader.Problems();
    // Stays null when the file names no roster.
    CharacterDatas* roster = nullptr;
    if (!route->enemies.empty()) {
        std::string error;
        const std::shared_ptr<engine::DataAsset> asset = engine::Assets().LoadDataAsset(route->enemies, typeid(CharacterDatas), error);
        roster = dynamic_cast<CharacterDatas*>(asset.get());
        if (!roster) {
            // A load that gives no error but yields nothing, or an asset of another type, gets the
            // general message.
            reader.Fail("/enemies", error.empty() ? "no enemy roster '" + route->enemies + "'" : error);
            return reader.Problems();
        }
    }
    // Has to come before Write, which draws the enemy spots, so that building the same file again
    // repeats the draws.
    engine::Random::Seed(route->seed);
    LevelWriter writer(*route, roster);
    const json level = writer.Write(GetEngine());
    if (!engine::SmallFile::Replace(out, level.dump(2) + "\n", problem))
        return {engine::ContentError{out.string(), "", problem}.ToString()};
    return {};
}

// Registered under the engine's content tool name, not under its own class name as the other route
// types here are.
void RouteBuilderTool::Register(engine::Registry& registry) { registry.Component<RouteBuilderTool>(engine::ContentTool::kTypeName); }

}
