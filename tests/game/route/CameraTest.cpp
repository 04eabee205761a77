/*
 * Checks which way the follow camera looks in each state of the ride: at an arena, between arenas,
 * and after the player's death. The fixture gives the camera a turning speed so high that one
 * frame reaches the wanted view, so a test sets up a state, steps a frame and reads the angle. The
 * last test covers the switcher, which picks one camera by index.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/route/CameraController.h"
#include "game/route/CameraSwitcher.h"
#include "game/route/RouteScene.h"
#include "platform/core/Transform.h"

using namespace game;
using testing_support::RouteScene;

namespace {

// Yaw of a direction in degrees: 0 along +Z (the road), 90 along +X.
float Yaw(const glm::vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

// The route is 60 m straight along +Z; the camera rides the rig. Arena 1 (z = 20) holds one
// target 20 m to the right of the road, so its fight lies at yaw 90.
struct CameraScene : RouteScene {
    // Only arena 1 gets an objective. Moving it to the side makes the fight's direction differ
    // clearly from the road's.
    CameraScene() : RouteScene({0, 1, 0, 0}, false)
    {
        objectives[1][0]->GetTransform().SetPosition({20.0f, 0.0f, 20.0f});
        // A camera of its own, so distances to the arena can be exact.
        engine::GameObject& object = test.engine.CreateObject("Camera");
        camera = &object.AddComponent<CameraController>();
        camera->moving = mover;
        // Fast enough that every frame reaches its target, so a frame shows the wanted view.
        camera->MoveSpeedPers = 1e6f;
        camera->MoveSpeedReturn = 1e6f;
        camera->DefoultRotation = {10.0f, 0.0f, 0.0f};
        camera->DefoultRotationDead = {60.0f, 0.0f, 0.0f};
        test.Frames(1);
    }
    // The rider between arenas, heading for arena 1, this far before it.
    void RideTo(float metresBeforeArena)
    {
        // Puts the ride straight into the wanted state instead of playing up to it. The follower
        // takes a share of the route, so 15 m before the arena is (20 - 15) / 60, about 0.083. The
        // camera is not attached to the rider and has to be moved as well.
        mover->IsOnArena = false;
        mover->CurentArena = 1;
        follower->SetPosition((20.0f - metresBeforeArena) / route->Length());
        camera->GetTransform().SetPosition({0.0f, 0.0f, 20.0f - metresBeforeArena});
        test.Frames(1);
    }
    float CameraYaw() const { return Yaw(camera->GetTransform().Forward()); }

    CameraController* camera = nullptr;
};

}

TEST(FollowCamera, FacesTheLivingObjectivesAtAnArenaAndHoldsOnceTheyAreDead)
{
    CameraScene scene;
    scene.camera->DefDirY = -0.5f;
    scene.mover->SetStartGame();
    scene.RideToNextStop();
    // The camera must stand where the rider does, or the target would not lie at exactly 90
    // degrees.
    scene.camera->GetTransform().SetPosition(scene.follower->GetTransform().Position());
    scene.test.Frames(1);
    EXPECT_NEAR(scene.CameraYaw(), 90.0f, 0.5f);
    EXPECT_LT(scene.camera->GetTransform().Forward().y, -0.3f);

    const glm::quat held = scene.camera->GetTransform().Rotation();
    // The delay keeps the rider at the arena for a second after the kill. That leaves the state
    // under test: still on the arena, with nobody alive to face.
    scene.arenas[1]->IsDelayed = true;
    scene.arenas[1]->Delay = 1.0f;
    scene.Kill(1);
    scene.test.Frames(30);
    EXPECT_TRUE(scene.mover->IsOnArena);
    // The dot product of two unit quaternions is 1 when they are the same rotation, so the view
    // has not moved.
    EXPECT_NEAR(glm::dot(held, scene.camera->GetTransform().Rotation()), 1.0f, 1e-5f);
}

TEST(FollowCamera, TurnsToTheDeathViewAtAnArenaOrRiding)
{
    for (const bool atArena : {true, false}) {
        CameraScene scene;
        scene.mover->IsOnArena = atArena;
        scene.player->Damaged(1000.0f);
        scene.test.Frames(1);
        const glm::vec3 euler = scene.camera->GetTransform().LocalEulerAngles();
        EXPECT_NEAR(euler.x, 60.0f, 0.1f) << (atArena ? "at an arena" : "riding");
        EXPECT_NEAR(euler.y, 0.0f, 0.1f);
    }
}

TEST(FollowCamera, OnDeathLooksAtTheKillerForAMomentThenTurnsToTheDeathView)
{
    CameraScene scene;
    engine::GameObject& killer = scene.test.engine.CreateObject("Killer");
    killer.GetTransform().SetPosition({-3.0f, 0.0f, 4.0f});
    // Turning to the killer has its own speed, separate from the two the fixture sets, and it must
    // be raised too for one frame to be enough.
    scene.camera->KillerViewSpeed = 1e6f;
    scene.player->DamagedBy(1000.0f, killer.GetTransform());
    scene.test.Frames(1);
    // The camera aims 1.4 m above the killer's origin, not at the ground it stands on.
    const glm::vec3 face = killer.GetTransform().Position() + glm::vec3(0.0f, 1.4f, 0.0f);
    const glm::vec3 toKiller = glm::normalize(face - scene.camera->GetTransform().Position());
    EXPECT_GT(glm::dot(scene.camera->GetTransform().Forward(), toKiller), 0.9999f);

    scene.test.Seconds(scene.camera->KillerViewTime + 0.1f);
    EXPECT_NEAR(scene.camera->GetTransform().LocalEulerAngles().x, 60.0f, 0.1f);
}

TEST(FollowCamera, RidingWithoutThePartialModeReturnsToTheDefaultView)
{
    CameraScene scene;
    scene.RideTo(15.0f);
    EXPECT_NEAR(scene.camera->GetTransform().LocalEulerAngles().x, 10.0f, 0.1f);
}

TEST(FollowCamera, ThePartialModeLeansFullyOnlyInsideTheLookDistance)
{
    struct Case {
        float metresBefore;
        float yaw;
    };
    // Far away and exactly at the edge the view leans half way (45); just inside the edge it
    // hardly leans; near the arena it faces the fight.
    const std::vector<Case> cases = {{15.0f, 45.0f}, {10.0f, 45.0f}, {9.9f, 0.57f}, {7.5f, 18.43f}, {0.5f, 87.0f}};
    for (const Case& each : cases) {
        CameraScene scene;
        scene.camera->UsePartialSetter = true;
        scene.camera->PartialSetterValue = 0.5f;
        scene.camera->AddingDistance = 20.0f;
        scene.camera->GoLookDistance = 10.0f;
        scene.RideTo(each.metresBefore);
        EXPECT_NEAR(scene.CameraYaw(), each.yaw, 0.3f) << each.metresBefore << " m before the arena";
    }
}

TEST(FollowCamera, ThePartialModeHoldsTheViewWhenTheNextArenaHasNoFight)
{
    CameraScene scene;
    scene.camera->UsePartialSetter = true;
    scene.RideTo(15.0f);
    const glm::quat before = scene.camera->GetTransform().Rotation();
    // Arena 1 loses its only target, so coming 10 m closer must not turn the view.
    scene.Kill(1);
    scene.RideTo(5.0f);
    EXPECT_NEAR(glm::dot(before, scene.camera->GetTransform().Rotation()), 1.0f, 1e-5f);
}

TEST(CameraSwitcher, ActivatesOneCameraOrNone)
{
    testing_support::TestEngine test;
    CameraSwitcher& switcher = test.engine.CreateObject("Switcher").AddComponent<CameraSwitcher>();
    std::vector<engine::GameObject*> cameras;
    for (int i = 0; i < 3; ++i) {
        cameras.push_back(&test.engine.CreateObject("Camera" + std::to_string(i)));
        switcher.Cameras.push_back(cameras.back());
    }
    const auto active = [&] {
        std::vector<bool> states;
        for (engine::GameObject* camera : cameras)
            states.push_back(camera->ActiveSelf());
        return states;
    };
    switcher.SetCamera(1);
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false}));
    // 3 is one past the last index. It is ignored and the current camera stays on, whereas -1
    // below switches them all off.
    switcher.SetCamera(3);
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false}));
    switcher.SetCamera(-1);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(CameraSwitcher::Instance(), &switcher);
}
