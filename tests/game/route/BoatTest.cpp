/*
 * Rides a small route with a boat on it and checks the boat's inflation, its carriage by the rider
 * and the speed zones along the road. The scene builds the road, arenas, boat and rider by hand. A
 * ride stops at the boat's arena until a dart or a direct call inflates the boat, which finishes
 * the arena, restarts the follower and hangs the boat under the rider until an exit volume
 * releases it. The rider's trigger sphere is what meets the volumes, so tests advance frames and
 * compare positions along Z.
 */
#include <gtest/gtest.h>

#include "game/route/Boat.h"
#include "game/route/BoatExitTriger.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/route/PlayerTriggerSpeedSetter.h"
#include "platform/anim/Animator.h"
#include "platform/device/Haptics.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineControlPoint.h"
#include "platform/spline/SplineFollower.h"
#include "game/shooting/ShootingScene.h"

using namespace game;

namespace {

// A straight road along +Z with the shipped boat lying at its first arena (z 10, the boat 4 m on),
// and a rider carrying the route mover and its trigger, as the player's rig does.
struct BoatScene : shooting_test::Scene {
    BoatScene() : Scene(false)
    {
        route = &engine.CreateObject("Route").AddComponent<engine::Spline>();
        // Each control point carries its own arena, so arena 1 stands at z 10 and arena 2 at z 60,
        // the end of the road.
        for (const float z : {0.0f, 10.0f, 60.0f}) {
            engine::SplineControlPoint& point = route->AppendControlPoint({0.0f, 0.0f, z});
            point.MakeSharp();
            arenas.push_back(&point.Object().AddComponent<MovingArena>());
        }
        boat = assets->Instantiate("route/Boat")->GetComponent<Boat>();
        boat->GetTransform().SetPositionAndRotation({0.0f, 0.0f, 14.0f}, engine::EulerToQuat({0.0f, 90.0f, 0.0f}));
        arenas[1]->Objectives.push_back(boat);
        // The last arena gets a plain objective that no test here completes. The first has none,
        // so nothing holds the ride at the start.
        arenas[2]->Objectives.push_back(&engine.CreateObject("Last").AddComponent<IObjective>());
        engine::GameObject& rig = engine.CreateObject("Rider");
        follower = &rig.AddComponent<engine::SplineFollower>();
        follower->spline = route;
        mover = &rig.AddComponent<MovingController>();
        mover->spline = follower;
        for (MovingArena* arena : arenas)
            mover->Objectives.push_back(arena);
        // A kinematic body is moved by the follower and not by forces, yet its trigger sphere can
        // still meet the zone and exit volumes.
        rig.AddComponent<engine::Rigidbody>().IsKinematic = true;
        engine::SphereCollider& trigger = rig.AddComponent<engine::SphereCollider>();
        trigger.Radius = 0.6f;
        trigger.IsTrigger = true;
        Frames(1);
    }

    float RiderZ() const { return follower->GetTransform().Position().z; }
    void RideToTheBoat()
    {
        mover->SetStartGame();
        // Arrival means that the boat's arena is the current one and the follower has stopped. The
        // limit of 300 frames turns a ride that never arrives into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 300 && !(mover->ActualArena.Get() == arenas[1] && !follower->IsPlaying()); ++i)
            Frames(1);
    }
    // A dart thrown from the rider's eyes at the boat's hull.
    Bulet& Shoot()
    {
        // The dart starts 2 m up and 1 m behind the rider. From the boat's arena that is z 9, so
        // it flies about 5 m to a point 0.2 m above the boat's origin.
        const glm::vec3 from(0.0f, 2.0f, RiderZ() - 1.0f);
        return Launch(from, glm::normalize(boat->GetTransform().Position() + glm::vec3(0.0f, 0.2f, 0.0f) - from));
    }
    // The flat shape's weight comes first and the full shape's second: 100 and 0 is a flat boat, 0
    // and 100 an inflated one.
    std::vector<float> Shape() const
    {
        const engine::MeshRenderer* hull = boat->skined.Get();
        return {hull->GetBlendShapeWeight(0), hull->GetBlendShapeWeight(1)};
    }

    engine::Spline* route = nullptr;
    std::vector<MovingArena*> arenas;
    Boat* boat = nullptr;
    engine::SplineFollower* follower = nullptr;
    MovingController* mover = nullptr;
};

}

TEST(BoatRide, ADartBeforeTheBoatsArenaDoesNothingToIt)
{
    BoatScene scene;
    // The ride has not started, so the rider is still at z 0 and the boat's arena is not the
    // current one.
    scene.Shoot();
    scene.Seconds(1.0);
    EXPECT_FALSE(scene.boat->IsInflated());
    EXPECT_TRUE(scene.boat->IsAlive());
    EXPECT_EQ(scene.Shape(), (std::vector<float>{100.0f, 0.0f})) << "it lies flat";
}

TEST(BoatRide, ADartInflatesItOnceEvenWithoutAProbeHitAndTheRideGoesOn)
{
    BoatScene scene;
    scene.RideToTheBoat();
    ASSERT_NEAR(scene.RiderZ(), 10.0f, 1e-3f);
    int inflated = 0;
    int killed = 0;
    scene.boat->OnInflareFinished.AddListener([&] { ++inflated; });
    scene.boat->WasKilled.AddListener([&] { ++killed; });
    const int haptics = engine::Haptics::LightCount();

    Bulet& dart = scene.Shoot();
    bool injected = false;
    dart.OnInject.AddListener([&] { injected = true; });
    scene.Steps(40);
    // The hull has no injectable collider: the boat is hit all the same, and no injection is told.
    EXPECT_TRUE(scene.boat->IsInflated());
    EXPECT_FALSE(injected);
    // The hit uses up the dart, so it can't do damage again while it rides along in the boat.
    EXPECT_FALSE(dart.CanDamage);
    EXPECT_EQ(engine::Haptics::LightCount(), haptics + 1);
    EXPECT_EQ(dart.GetTransform().Parent(), &scene.boat->GetTransform()) << "the dart stays in the boat";
    EXPECT_TRUE(scene.boat->anim->GetBool("umflate"));
    // Inflating gives the solid boxes a new size and centre. Trigger boxes are left out of this
    // check.
    for (const engine::BoxCollider* box : scene.boat->Object().GetComponentsInChildren<engine::BoxCollider>())
        if (!box->IsTrigger) {
            EXPECT_EQ(box->Size, glm::vec3(2.06f, 0.45f, 0.85f));
            EXPECT_EQ(box->Center, glm::vec3(0.0f, 0.3f, 0.025f));
        }
    EXPECT_TRUE(scene.follower->IsPlaying()) << "its arena finished";

    // A second dart hits a boat that is already inflated. Both counts must stay at one, or the
    // arena could be told of the same objective twice.
    scene.Shoot();
    scene.Steps(40);
    EXPECT_EQ(inflated, 1);
    EXPECT_EQ(killed, 1);
}

TEST(BoatRide, TheInflationClipBlowsTheShapesFromFlatToFull)
{
    BoatScene scene;
    // The boat is driven by direct calls, without a ride or a dart. This first one must leave it
    // flat.
    scene.boat->IsOnThisArena();
    EXPECT_EQ(scene.Shape(), (std::vector<float>{100.0f, 0.0f}));
    scene.boat->SetToInflare();
    scene.Seconds(0.3);
    const std::vector<float> midway = scene.Shape();
    EXPECT_GT(midway[0], 0.0f);
    EXPECT_LT(midway[0], 100.0f);
    // The two weights are always complementary here: whatever the flat shape loses, the full shape
    // gains.
    EXPECT_NEAR(midway[0] + midway[1], 100.0f, 1e-3f);
    scene.Seconds(0.5);
    EXPECT_EQ(scene.Shape(), (std::vector<float>{0.0f, 100.0f}));
    // The argument is the inflated share from 0 to 1, so 0.25 gives 100 - 25 = 75 for flat and 25
    // for full.
    scene.boat->SetSkinedMeshInfo(0.25f);
    EXPECT_EQ(scene.Shape(), (std::vector<float>{75.0f, 25.0f}));
}

TEST(BoatRide, TheRiderTakesTheInflatedBoatAlongUntilTheExit)
{
    BoatScene scene;
    engine::GameObject& exit = scene.engine.CreateObject("Exit");
    exit.GetTransform().SetPosition({0.0f, 1.0f, 40.0f});
    engine::BoxCollider& volume = exit.AddComponent<engine::BoxCollider>();
    volume.Size = {10.0f, 3.0f, 1.0f};
    volume.IsTrigger = true;
    BoatExitTriger& landing = exit.AddComponent<BoatExitTriger>();

    scene.RideToTheBoat();
    EXPECT_FALSE(scene.boat->IsCarried());
    scene.boat->SetToInflare();
    scene.Seconds(0.3);
    ASSERT_TRUE(scene.boat->IsCarried());
    EXPECT_EQ(scene.boat->GetTransform().Parent(), &scene.mover->GetTransform());
    const float ahead = scene.boat->GetTransform().Position().z - scene.RiderZ();
    EXPECT_GT(ahead, 0.5f) << "it keeps its place in front of the rider";

    // Stopping at z 33 leaves the boat, less than about 4 m ahead, short of the exit volume that
    // begins at z 39.5, so it is still being carried.
    for (int i = 0; i < 600 && scene.RiderZ() < 33.0f; ++i)
        scene.Frames(1);
    EXPECT_NEAR(scene.boat->GetTransform().Position().z - scene.RiderZ(), ahead, 0.05f) << "carried along";
    // At the starting speed of 15, 0.6 s takes the rider about 9 m further, to around z 42 and
    // through the exit.
    scene.Seconds(0.6);
    EXPECT_TRUE(landing.IsUsed());
    EXPECT_EQ(scene.boat->GetTransform().Parent(), nullptr);
    const float left = scene.boat->GetTransform().Position().z;
    scene.Seconds(0.5);
    // An exact match, since a released boat must not drift at all while the rider passes it.
    EXPECT_EQ(scene.boat->GetTransform().Position().z, left) << "left in the water";
    EXPECT_GT(scene.RiderZ(), left);
}

TEST(SpeedZone, SetsTheSpeedOnceOnEntryAndALaterZoneOverridesIt)
{
    BoatScene scene;
    // Without objectives the boat's arena can't hold the rider, who then reaches both zones in one
    // ride.
    scene.arenas[1]->Objectives.clear();
    const auto zone = [&](float z, float speed) -> PlayerTriggerSpeedSetter& {
        engine::GameObject& object = scene.engine.CreateObject("Zone");
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        engine::BoxCollider& volume = object.AddComponent<engine::BoxCollider>();
        // The volume is 2 m long on the road, so the zone at 20 covers z 19 to 21 and the one at
        // 40 covers z 39 to 41. The loops below stop well past each.
        volume.Size = {6.0f, 3.0f, 2.0f};
        volume.IsTrigger = true;
        PlayerTriggerSpeedSetter& setter = object.AddComponent<PlayerTriggerSpeedSetter>();
        setter.NewSpeed = speed;
        return setter;
    };
    PlayerTriggerSpeedSetter& fast = zone(20.0f, 30.0f);
    PlayerTriggerSpeedSetter& slow = zone(40.0f, 8.0f);
    scene.Frames(1);
    EXPECT_EQ(scene.follower->Speed, 15.0f) << "the saved move speed at the start";
    scene.mover->SetStartGame();
    for (int i = 0; i < 600 && scene.RiderZ() < 25.0f; ++i)
        scene.Frames(1);
    EXPECT_TRUE(fast.IsUsed());
    EXPECT_EQ(scene.follower->Speed, 30.0f);
    // Riding back through the zone (a designer's loop) sets nothing again.
    scene.mover->SetSpeed(12.0f);
    // The follower's position is a share of the route: 18 / 60 = 0.3 puts the rider just before
    // the first zone. That zone is used up, so the 12 set by hand must survive.
    scene.follower->SetPosition(18.0f / 60.0f);
    scene.Frames(5);
    EXPECT_EQ(scene.follower->Speed, 12.0f);
    for (int i = 0; i < 600 && scene.RiderZ() < 45.0f; ++i)
        scene.Frames(1);
    EXPECT_TRUE(slow.IsUsed());
    EXPECT_EQ(scene.follower->Speed, 8.0f);
}
