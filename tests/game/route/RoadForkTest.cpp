#include <gtest/gtest.h>

#include <optional>

#include "game/route/ChangeRoad.h"
#include "game/route/RoadSign.h"
#include "game/route/MovingController.h"
#include "game/route/SetToNeededRoadPoint.h"
#include "game/shooting/Bulet.h"
#include "game/shooting/SceneCamera.h"
#include "game/shooting/ShootLogicSimple.h"
#include "game/route/RouteScene.h"
#include "game/shooting/ShootingScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "support/ShippedGame.h"

using namespace game;
using testing_support::RouteScene;

namespace {

// The route scene (the main road: start, arena 1, the fork at arena 2, arena 3) with a side road
// that leaves from the fork and holds two arenas of its own.
struct ForkScene {
    ForkScene() : scene({0, 1, 0, 1}, false)
    {
        engine::Engine& engine = scene.test.engine;
        side = &engine.CreateObject("Side").AddComponent<engine::Spline>();
        for (int i = 0; i < 3; ++i) {
            engine::SplineControlPoint& point = side->AppendControlPoint({10.0f * static_cast<float>(i), 0.0f, 40.0f + 5.0f * static_cast<float>(i)});
            point.MakeSharp();
            if (i == 0)
                continue;
            MovingArena& arena = point.Object().AddComponent<MovingArena>();
            sideArenas.push_back(&arena);
            IObjective& objective = engine.CreateObject("Guard", &point.GetTransform()).AddComponent<IObjective>();
            arena.Objectives.push_back(&objective);
            sideObjectives.push_back(&objective);
        }
        engine::GameObject& forkArena = scene.arenas[2]->Object();
        left = &engine.CreateObject("SignLeft", &forkArena.GetTransform()).AddComponent<RoadSign>();
        right = &engine.CreateObject("SignRight", &forkArena.GetTransform()).AddComponent<RoadSign>();
        fork = &engine.CreateObject("Fork", &forkArena.GetTransform()).AddComponent<ChangeRoad>();
        fork->LeftSign = left;
        fork->RightSign = right;
        fork->Left.Spline = scene.route;
        fork->Right.Spline = side;
        for (MovingArena* arena : sideArenas)
            fork->Right.OllArena.push_back(arena);
        scene.arenas[2]->Objectives.push_back(fork);
        scene.test.Frames(1);
        scene.mover->SetStartGame();
    }

    void RideToTheFork()
    {
        scene.RideToNextStop();
        scene.Kill(1);
        scene.RideToNextStop();
    }
    bool OnSide() const { return scene.follower->GetSpline() == side; }

    RouteScene scene;
    engine::Spline* side = nullptr;
    std::vector<MovingArena*> sideArenas;
    std::vector<IObjective*> sideObjectives;
    RoadSign* left = nullptr;
    RoadSign* right = nullptr;
    ChangeRoad* fork = nullptr;
};

}

TEST(RoadFork, TheRiderWaitsAtTheForkUntilASignIsShot)
{
    ForkScene fork;
    fork.RideToTheFork();
    ASSERT_TRUE(fork.scene.StoppedAt(2));
    fork.scene.test.Seconds(3.0);
    EXPECT_TRUE(fork.scene.StoppedAt(2)) << "no sign, no road";
    EXPECT_TRUE(fork.fork->IsAlive());

    fork.right->Damaged();
    EXPECT_FALSE(fork.fork->IsAlive());
    EXPECT_TRUE(fork.OnSide());
    EXPECT_EQ(fork.scene.mover->CurentArena, 0);
    fork.scene.RideToNextStop();
    EXPECT_EQ(fork.scene.mover->ActualArena.Get(), fork.sideArenas[0]);
    EXPECT_NEAR(fork.scene.RiderZ(), 45.0f, 1e-3f);
}

TEST(RoadFork, ASignShotBeforeArrivalSwitchesTheMomentTheRiderGetsThere)
{
    ForkScene fork;
    fork.scene.RideToNextStop();
    fork.right->Damaged();
    EXPECT_FALSE(fork.OnSide());
    fork.scene.Kill(1);
    fork.scene.RideToNextStop();
    EXPECT_TRUE(fork.OnSide());
    EXPECT_EQ(fork.scene.mover->ActualArena.Get(), fork.sideArenas[0]);
}

TEST(RoadFork, TheRoadTheRiderIsOnSimplyGoesOn)
{
    ForkScene fork;
    fork.RideToTheFork();
    fork.left->Damaged();
    EXPECT_FALSE(fork.OnSide());
    fork.scene.RideToNextStop();
    EXPECT_TRUE(fork.scene.StoppedAt(3));
}

// A sign takes one dart; once the road is taken the other sign changes nothing either.
TEST(RoadFork, ASignShotTwiceOrBothSignsSwitchOnce)
{
    ForkScene fork;
    int choices = 0;
    fork.right->OnDamaged.AddListener([&] { ++choices; });
    fork.RideToTheFork();
    // Two darts into the right sign: the first sticks in it and chooses, the second changes nothing.
    std::vector<Bulet*> darts;
    for (int i = 0; i < 2; ++i) {
        darts.push_back(&fork.scene.test.engine.CreateObject("Dart").AddComponent<Bulet>());
        fork.right->Damage(*darts.back(), glm::vec3(0.0f, 0.0f, 20.0f), fork.right->GetTransform().Position());
    }
    EXPECT_TRUE(fork.right->IsDamaged());
    EXPECT_EQ(darts[0]->GetTransform().Parent(), &fork.right->GetTransform());
    EXPECT_EQ(darts[1]->GetTransform().Parent(), nullptr);
    ASSERT_TRUE(fork.OnSide());
    fork.scene.RideToNextStop();
    const float at = fork.scene.RiderZ();
    fork.left->Damaged();
    EXPECT_TRUE(fork.OnSide()) << "the left sign after the switch";
    EXPECT_NEAR(fork.scene.RiderZ(), at, 1e-3f);
    EXPECT_EQ(choices, 1);
}

TEST(RoadFork, TheLookPointIsWhereTheCameraTurnsAtTheFork)
{
    ForkScene fork;
    engine::GameObject& look = fork.scene.test.engine.CreateObject("Look");
    look.GetTransform().SetPosition({1.0f, 2.0f, 48.0f});
    EXPECT_EQ(fork.fork->GetPosition(), fork.fork->GetTransform().Position());
    fork.fork->LookPoint = &look.GetTransform();
    EXPECT_EQ(fork.fork->GetPosition(), glm::vec3(1.0f, 2.0f, 48.0f));
}

TEST(SwitchPoint, JoinsTheMainRoadAtItsNearestPointWithTheArenaThatHoldsIt)
{
    ForkScene fork;
    // The second side arena is the join: the main road passes it at z 50.
    IObjective* guard = fork.sideObjectives[1];
    SetToNeededRoadPoint& join = guard->Object().AddComponent<SetToNeededRoadPoint>();
    join.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
    fork.sideArenas[1]->Objectives = {&join};
    join.NewRoad.Spline = fork.scene.route;
    join.NewRoad.OllArena = {fork.scene.arenas[3], fork.sideArenas[1]};
    join.TrayToCalculateSetedPosition = true;
    join.TrayToCalculateSetedIndex = true;

    fork.RideToTheFork();
    fork.right->Damaged();
    fork.scene.RideToNextStop();
    fork.sideObjectives[0]->ObjectiveFinish();
    fork.scene.RideToNextStop();
    // Reaching the join finished it at once and put the rider on the main road, on to its last arena.
    EXPECT_FALSE(fork.OnSide());
    EXPECT_NEAR(join.NewRoad.SplinePosition, 50.0f / 60.0f, 1e-3f);
    EXPECT_EQ(join.NewRoad.StartArenaIndex, 1);
    EXPECT_TRUE(fork.scene.StoppedAt(3));
    EXPECT_NEAR(fork.scene.RiderZ(), 60.0f, 1e-3f);
    EXPECT_EQ(fork.scene.mover->CurentArena, 0);
}

TEST(SwitchPoint, OnTheRoadItNamesItDoesNothingUnlessAskedTo)
{
    for (const bool changeIfEqual : {false, true}) {
        RouteScene scene({0, 0, 1}, false);
        SetToNeededRoadPoint& point = scene.test.engine.CreateObject("Point", &scene.arenas[1]->GetTransform()).AddComponent<SetToNeededRoadPoint>();
        scene.arenas[1]->Objectives.push_back(&point);
        point.NewRoad.Spline = scene.route;
        point.NewRoad.OllArena = {scene.arenas[2]};
        point.NewRoad.SplinePosition = 0.9f;
        point.NewRoad.ChangeIfEgall = changeIfEqual;
        scene.test.Frames(1);
        scene.mover->SetStartGame();
        scene.RideToNextStop();
        EXPECT_FALSE(point.IsAlive());
        EXPECT_TRUE(scene.StoppedAt(2));
        // Asked to, the point put the rider on the road's own arena list (the last arena only).
        EXPECT_EQ(scene.mover->Objectives.size(), changeIfEqual ? 1u : 3u);
        EXPECT_EQ(scene.mover->CurentArena, changeIfEqual ? 0 : 2);
    }
}

// The shipped sign takes a real dart wherever on its board the player aims from the fork: the board
// is thin, and a dart whose tip is already inside it when the contact comes must still find it.
TEST(RoadFork, TheShippedSignTakesADartAimedAnywhereOnItsBoard)
{
    const glm::vec3 hand{0.4f, 1.4f, 0.0f};
    const glm::vec3 sign{2.1f, 0.0f, 12.0f};
    for (const float across : {-0.7f, -0.35f, 0.0f, 0.35f, 0.7f})
        for (const float up : {-0.3f, 0.0f, 0.3f}) {
            SCOPED_TRACE("aimed at " + std::to_string(across) + ", " + std::to_string(up) + " from the board's middle");
            shooting_test::Scene scene(false);
            engine::GameObject* placed = scene.assets->Instantiate("route/SignRight");
            ASSERT_NE(placed, nullptr);
            placed->GetTransform().SetPosition(sign);
            RoadSign* board = placed->GetComponentInChildren<RoadSign>();
            ASSERT_NE(board, nullptr);
            int chosen = 0;
            board->OnDamaged.AddListener([&] { ++chosen; });
            scene.Frames(1);
            const glm::vec3 aim = board->GetTransform().Position() + glm::vec3(across, up, 0.0f);
            Bulet& dart = scene.Launch(hand, glm::normalize(aim - hand));
            scene.Seconds(1.0);
            EXPECT_EQ(chosen, 1);
            EXPECT_EQ(dart.GetTransform().Parent(), &board->GetTransform()) << "the dart stays in the board";
        }
}

namespace {

// Level 21 headless from its fork (arena 2), the rider standing at the two signs.
struct ShippedFork {
    ShippedFork() : game(Options())
    {
        EXPECT_TRUE(game.StartPlay());
        fork = game.runner->GetEngine().FindComponent<ChangeRoad>();
        // The hands aim at what the tap's camera ray hits, so the board is where the dart goes.
        if (ShootLogicSimple* hands = game.runner->GetEngine().FindComponent<ShootLogicSimple>())
            hands->UseHybrideDistance = true;
        game.runner->RunFrames(60 * 3);
    }

    static engine::Options Options()
    {
        engine::Options options;
        options.Level = 21;
        options.Arena = 2;
        return options;
    }

    // A point on the right board's face, in its own units (-0.5 to 0.5 across and up), on screen.
    glm::vec2 OnTheRightBoard(glm::vec2 local) const
    {
        const engine::Transform& board = fork->RightSign->GetTransform();
        return OnScreen(board.TransformPoint(glm::vec3(local, -0.5f)));
    }
    glm::vec2 RightBoardWord() const { return OnScreen(fork->RightSign->GetTransform().Find("Label")->Position()); }
    static glm::vec2 OnScreen(const glm::vec3& world) { return glm::vec2(SceneCamera()->WorldToScreenPoint(world)); }

    // What the camera ray through a screen point finds among the things darts are aimed at.
    static const engine::GameObject* AimedAt(glm::vec2 at)
    {
        const engine::Ray ray = SceneCamera()->ScreenPointToRay(at);
        engine::RaycastHit hit;
        const bool found = engine::Physics::Raycast(ray.Origin, ray.Direction, engine::kInfiniteDistance,
                                                    engine::Physics::GetMask({"NoCollision"}), hit);
        return found ? hit.Object : nullptr;
    }

    std::string Road() const
    {
        const engine::Spline* spline = MovingController::Instance()->spline->GetSpline();
        return spline ? spline->Object().Name() : "";
    }

    testing_support::ShippedGame game;
    ChangeRoad* fork = nullptr;
};

}

// Wherever the player taps the shipped right sign's board (its corners, its arrow, its word), the
// dart sticks in it and the ride takes the detour.
TEST(RoadFork, ATapAnywhereOnTheShippedBoardTakesItsRoad)
{
    const struct {
        const char* where;
        std::optional<glm::vec2> local;
    } taps[] = {
        {"top right corner", glm::vec2(0.42f, 0.38f)},
        {"bottom left corner", glm::vec2(-0.42f, -0.38f)},
        {"arrow head", glm::vec2(0.34f, 0.22f)},
        {"the word", std::nullopt},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.where);
        ShippedFork at21;
        ASSERT_NE(at21.fork, nullptr);
        ASSERT_TRUE(at21.fork->IsAlive()) << "the rider waits at the fork";
        const glm::vec2 at = tap.local ? at21.OnTheRightBoard(*tap.local) : at21.RightBoardWord();
        EXPECT_EQ(ShippedFork::AimedAt(at), &at21.fork->RightSign->Object()) << "what is drawn there is the board";
        at21.game.Tap(at);
        at21.game.runner->RunFrames(60 * 3);
        EXPECT_TRUE(at21.fork->RightSign->IsDamaged());
        EXPECT_FALSE(at21.fork->IsAlive());
        EXPECT_EQ(at21.Road(), "Detour");
    }
}
