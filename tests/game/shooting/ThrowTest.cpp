/*
 * Drives the dart-throwing rig through simulated fingers and checks what leaves the hand, where it
 * aims and what it strikes. Every test builds a fresh Scene, which supplies the engine, camera,
 * shooting mode and a running count of throws. A tap sets the aim, the hand animation then reaches
 * its release frame and launches the waiting dart, and a new dart appears after a delay. Tests
 * therefore let frames or simulated seconds pass between input and check. Later cases swap in the
 * machine-gun mode, damageable parts, a chase camera and an objective that listens for throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/DamagiablePart.h"
#include "game/flow/GameManager.h"
#include "game/route/ShootObjective.h"
#include "game/shooting/BulletDamageEvent.h"
#include "game/shooting/PlayerHandsAnimationController.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "game/shooting/ShootingScene.h"

using namespace game;
using shooting_test::Scene;

namespace {

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

// A button-sized interface element over the lower left of the screen.
void AddButton(Scene& scene)
{
    engine::GameObject& canvas = scene.engine.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& button = scene.engine.CreateObject("Button", &canvas.GetTransform());
    engine::RectTransform& rect = button.AddComponent<engine::RectTransform>();
    // With anchors and pivot all at the lower-left corner, the 400 by 300 size extends right and
    // up from there. Taps at {150, 120} land inside it, and those at {700, 1200} well outside.
    rect.AnchorMin = rect.AnchorMax = {0.0f, 0.0f};
    rect.Pivot = {0.0f, 0.0f};
    rect.SizeDelta = {400.0f, 300.0f};
    button.AddComponent<engine::Image>();
}

}

TEST(TapToThrow, TheRigStartsWithTheSavedSkinsDartInTheHand)
{
    Scene scene;
    ASSERT_TRUE(scene.Waiting());
    EXPECT_EQ(scene.Waiting()->GetTransform().Parent(), scene.mode->Position.Get());
    EXPECT_EQ(scene.controller->ActoalShooting.Get(), scene.mode);
    EXPECT_TRUE(scene.mode->IsActive);
    EXPECT_EQ(scene.mode->Bullet.Key, "shooting/darts/Syringe");
    // A dart in the hand is harmless. CanDamage turns true on launch and false again once the dart
    // has stuck in something, as the later tests check.
    EXPECT_FALSE(scene.Waiting()->CanDamage);
}

TEST(TapToThrow, TheDartFliesAtThePointSixMetresAlongTheTapsCameraRay)
{
    Scene scene;
    const glm::vec2 tap{700.0f, 1100.0f};
    // The expected aim is taken from the same camera ray the tap should use, at the fixed 6 m that
    // applies when hybrid distance is off.
    const glm::vec3 aim = scene.camera->ScreenPointToRay(tap).GetPoint(6.0f);

    Bulet* dart = scene.ThrowFrom(tap);
    ASSERT_TRUE(dart) << "the release frame of the throw launches the dart";
    EXPECT_LT(Distance(scene.mode->LastDirectio(), aim), 1e-4f);
    EXPECT_TRUE(dart->CanDamage);
    EXPECT_EQ(scene.throws, 1);
    EXPECT_FALSE(scene.Waiting()) << "no dart in the hand until the next one comes";

    // It flies straight along its launch direction, which points at the aim point.
    const glm::vec3 launch = dart->FlayDirection;
    EXPECT_NEAR(glm::length(launch), 1.0f, 1e-4f);
    // Two steps let the body gain its velocity and move a little. The dart must still be short of
    // the aim point here, or toAim would point backwards and the dot product would turn negative.
    scene.Steps(2);
    const glm::vec3 toAim = glm::normalize(aim - dart->GetTransform().Position());
    EXPECT_GT(glm::dot(toAim, launch), 0.999f);
    EXPECT_GT(glm::dot(glm::normalize(dart->rig->Velocity()), launch), 0.999f);
    // Looking back along its flight: the tip leads.
    EXPECT_GT(glm::dot(dart->GetTransform().Forward(), -launch), 0.999f);
}

TEST(TapToThrow, TheNextDartComesAfterTheDelay)
{
    Scene scene;
    ASSERT_TRUE(scene.ThrowFrom(scene.Centre()));
    // The two waits bracket the delay: the hand is still empty after 0.5 s and holds a dart again
    // once a further 0.6 s has passed. The tap in between must not be stored up and fired later.
    scene.Seconds(0.5);
    EXPECT_FALSE(scene.Waiting());
    scene.Tap(scene.Centre());
    EXPECT_EQ(scene.throws, 1) << "a tap before the next dart throws nothing";

    scene.Seconds(0.6);
    ASSERT_TRUE(scene.Waiting());
    ASSERT_TRUE(scene.ThrowFrom(scene.Centre()));
    EXPECT_EQ(scene.throws, 2);
}

TEST(TapToThrow, HoldingTheFingerDownThrowsOnce)
{
    Scene scene;
    scene.engine.GetInput().PressFinger(0, scene.Centre());
    // The hold outlasts the next-dart delay, so a second dart is ready while the finger is still
    // down. The count staying at 1 shows that Presed blocks a repeat until the finger lifts.
    scene.Seconds(2.5);
    EXPECT_EQ(scene.throws, 1);
    EXPECT_TRUE(scene.mode->Presed());
    ASSERT_TRUE(scene.Waiting()) << "the next dart waits for a new press";

    scene.engine.GetInput().ReleaseFinger(0);
    // The mode clears Presed while frames run, so the release needs some frames before another
    // press can count.
    scene.Frames(2);
    EXPECT_FALSE(scene.mode->Presed());
    ASSERT_TRUE(scene.ThrowFrom(scene.Centre()));
    EXPECT_EQ(scene.throws, 2);
}

TEST(TapToThrow, ATapOnTheInterfaceThrowsNothing)
{
    Scene scene;
    AddButton(scene);
    scene.Frames(1);
    // Keeping the pointer lets the test tell an untouched dart from one that was thrown and
    // replaced during the second that follows.
    Bulet* waiting = scene.Waiting();
    scene.Tap({150.0f, 120.0f});
    scene.Seconds(1.0);
    EXPECT_EQ(scene.throws, 0);
    EXPECT_EQ(scene.Waiting(), waiting);
    EXPECT_FALSE(scene.mode->Presed()) << "a press over the interface does not count as fired";

    ASSERT_TRUE(scene.ThrowFrom({700.0f, 1200.0f}));
    EXPECT_EQ(scene.throws, 1);
}

TEST(TapToThrow, AFrameWhereATouchEndsThrowsNothing)
{
    Scene scene;
    engine::Input& input = scene.engine.GetInput();
    input.PressFinger(1, {300.0f, 400.0f});
    scene.Frames(1);
    ASSERT_TRUE(scene.mode->Presed()) << "the first finger's press fired";
    // Long enough for the first throw to finish and its replacement to arrive. Without a dart in
    // the hand, the next press would be ignored for a different reason.
    scene.Seconds(1.2);
    ASSERT_TRUE(scene.Waiting());
    const glm::vec3 aimedAt = scene.mode->LastDirectio();

    // Finger 1 lifts in the same frame finger 2 lands: that frame is skipped whole.
    input.ReleaseFinger(1);
    input.PressFinger(2, {800.0f, 1300.0f});
    scene.Frames(1);
    // The aim is compared exactly, because a skipped frame must leave it untouched. The throw
    // count alone says less here, since a dart leaves some frames after its tap.
    EXPECT_EQ(scene.mode->LastDirectio(), aimedAt);
    EXPECT_EQ(scene.throws, 1);
}

TEST(TapToThrow, TapsAreIgnoredWhileTheGameIsNotPlaying)
{
    Scene scene;
    GameManager& manager = scene.engine.CreateObject("Game").AddComponent<GameManager>();
    scene.Frames(1);
    ASSERT_TRUE(manager.IsPlaying) << "waiting for the first tap counts as playing";
    manager.PlayGame();
    // Play has already begun, so clearing this flag is what makes the mode ignore the tap. Setting
    // it again below is enough to throw the same waiting dart.
    manager.IsPlaying = false;
    scene.Tap(scene.Centre());
    scene.Seconds(0.5);
    EXPECT_EQ(scene.throws, 0);
    EXPECT_TRUE(scene.Waiting());

    manager.IsPlaying = true;
    ASSERT_TRUE(scene.ThrowFrom(scene.Centre()));
}

TEST(TapToThrow, AnAimPointOnTheDartLaunchesItWithoutImpulse)
{
    Scene scene;
    Bulet* dart = scene.Waiting();
    // Aiming and release are called directly, since no tap is likely to land exactly on the dart.
    // The vector from dart to aim has zero length here and cannot be normalised, so the launch
    // must fall back to a zero direction instead of NaN.
    scene.mode->Shoot(dart->GetTransform().Position());
    scene.mode->BulletGoFlay();
    EXPECT_EQ(dart->FlayDirection, glm::vec3(0.0f));
    EXPECT_FALSE(dart->GetTransform().Parent());
    scene.Steps(3);
    // The dart is detached and armed but stays still. A pull from gravity over the three steps
    // would show up here too.
    EXPECT_LT(glm::length(dart->rig->Velocity()), 1e-4f);
    EXPECT_TRUE(dart->CanDamage);
}

TEST(TapToThrow, HybridDistanceAimsAtTheColliderBehindTheTap)
{
    Scene scene;
    scene.mode->UseHybrideDistance = true;
    const engine::Ray ray = scene.camera->ScreenPointToRay(scene.Centre());
    scene.Block("Target", ray.GetPoint(12.0f), {2, 2, 2}, "NoCollision");
    // The wall stands nearer than the target, with its front face 8.9 m along the ray. If its
    // layer counted, the distance checked below would be about 2.9 rather than 5.
    scene.Block("Wall", ray.GetPoint(9.0f), {2, 2, 0.2f}, "Default");  // not on the aiming layer
    scene.Frames(1);

    ASSERT_TRUE(scene.ThrowFrom(scene.Centre()));
    // The target is 2 m deep and centred at 12 m, so its near face is at 11 m, and 11 - 6 = 5. An
    // aim left at the fixed distance would give 0.
    EXPECT_NEAR(Distance(scene.mode->LastDirectio(), ray.GetPoint(6.0f)), 5.0f, 0.05f)
        << "the hit point on the target's near face, 11 m along the ray";
}

TEST(TapToThrow, PhysicsRayAimingFliesAlongTheRayWhenNothingIsHit)
{
    Scene scene;
    scene.mode->UseRayShooting = false;
    engine::LogCapture log;
    Bulet* dart = scene.ThrowFrom(scene.Centre());
    ASSERT_TRUE(dart);
    EXPECT_FALSE(log.Contains("HitFinded"));
    // The dart starts from the hand and not from the camera, so its path is only roughly parallel
    // to the ray: 0.99 allows about 8 degrees between them.
    EXPECT_GT(glm::dot(dart->FlayDirection, scene.camera->ScreenPointToRay(scene.Centre()).Direction), 0.99f);
}

// A web page's frame can last 45 ms and more and hold two or three physics steps, each of which
// sees the frame's touches as just begun: each touch is still aimed once, as with a step a frame.
TEST(TapToThrow, ATouchIsAimedOnceHoweverManyPhysicsStepsItsFrameHolds)
{
    for (const int fingers : {1, 2}) {
        for (const int steps : {1, 2, 3}) {
            Scene scene;
            scene.mode->UseRayShooting = false;  // this aiming logs each hit it aims at
            scene.Block("Target", scene.camera->ScreenPointToRay(scene.Centre()).GetPoint(8.0f), {2, 2, 2}, "NoCollision");
            scene.Frames(1);
            engine::LogCapture log;
            // The second finger lands 40 pixels to the side, which makes it a separate touch that
            // still hits the 2 m target.
            for (int finger = 0; finger < fingers; ++finger)
                scene.engine.GetInput().PressFinger(finger, scene.Centre() + glm::vec2(40.0f * static_cast<float>(finger), 0.0f));
            const std::int64_t before = engine::Time::FixedStepCount();
            // A single frame is made long enough to hold the wanted number of physics steps, and
            // the assertion below confirms they ran. With two fingers and three steps, aiming anew
            // in each step would log six hits, where two are expected.
            scene.engine.Step(steps * engine::Time::kFixedStepTicks);
            ASSERT_EQ(engine::Time::FixedStepCount() - before, steps);
            EXPECT_EQ(log.Count("HitFinded"), fingers) << fingers << " finger(s), " << steps << " step(s) in the frame";
        }
    }
}

// A dart flies straight until it touches something. One that missed must not fly on and strike
// what lies far down its line (a fork sign ahead choosing the road): well past the point it was
// thrown at, it goes. What stands just behind that point still takes it.
TEST(TapToThrow, AMissedDartGoesBeforeWhatLiesFarDownItsLine)
{
    struct Case {
        const char* Name;
        bool AimedAtATarget;  // that then steps out of the way
        float Behind;         // metres past the aim point
        bool Struck;
    };
    for (const Case c : {Case{"a tap on nothing, far behind", false, 40.0f, false},
                         Case{"a tap on nothing, just behind", false, 3.0f, true},
                         Case{"a target that moved away, far behind", true, 40.0f, false}}) {
        Scene scene;
        scene.mode->UseHybrideDistance = true;
        const engine::Ray ray = scene.camera->ScreenPointToRay(scene.Centre());
        engine::GameObject* target = c.AimedAtATarget ? &scene.Block("Target", ray.GetPoint(10.0f), {1, 1, 1}, "NoCollision") : nullptr;
        scene.Frames(1);
        // Held through a Ref because the dart may be destroyed during the wait. The Ref then tests
        // false, where a raw pointer would dangle.
        engine::Ref<Bulet> dart(scene.ThrowFrom(scene.Centre()));
        ASSERT_TRUE(dart) << c.Name;
        // The target goes away after the launch, so the dart keeps the aim it took from the target
        // but has nothing there to hit.
        if (target)
            target->SetActive(false);
        // The sign is placed from the aim point along the dart's own direction, not along the
        // camera ray. The two lines start at different points and drift apart, so a sign 40 m on
        // along the ray could be missed by a dart that was still flying.
        engine::GameObject& sign = scene.Block("Sign", scene.mode->LastDirectio() + dart->FlayDirection * c.Behind, {1.5f, 1.5f, 0.3f}, "NoCollision");
        int struck = 0;
        sign.AddComponent<BulletDamageEvent>().Ondamaged.AddListener([&] { ++struck; });
        scene.Seconds(3.0);
        EXPECT_EQ(struck, c.Struck ? 1 : 0) << c.Name;
        if (!c.Struck)
            EXPECT_FALSE(dart) << c.Name << ": the missed dart is gone";
    }
}

TEST(TapToThrow, ASwitchToAnotherModeRemovesTheWaitingDartButNotOneInFlight)
{
    Scene scene;
    // Thrown at something far off, the dart is still on its way when the next one comes.
    scene.mode->UseHybrideDistance = true;
    scene.Block("FarTarget", scene.camera->ScreenPointToRay(scene.Centre()).GetPoint(80.0f), {2, 2, 2}, "NoCollision");
    scene.Frames(1);
    engine::Ref<Bulet> flying(scene.ThrowFrom(scene.Centre()));
    ASSERT_TRUE(flying);
    scene.Seconds(1.1);
    engine::Ref<Bulet> waiting(scene.Waiting());
    ASSERT_TRUE(waiting);

    // A second mode on the rig serves the machine-gun records.
    ShootLogicSimple& other = scene.mode->Object().AddComponent<ShootLogicSimple>();
    // The controller picks a mode by matching its Type with the skin's Typeshooting, so a mode
    // added by hand needs its type, its controller and a place in ShottingLogics before the skin
    // is set.
    other.Type = ShootingType::MachineGun;
    other.ShootController = scene.controller;
    scene.controller->ShottingLogics.push_back(&other);
    auto gun = std::make_shared<SyringaSkinData>();
    gun->Typeshooting = ShootingType::MachineGun;
    SyringeSkinSetter::Instance()->Set(*scene.controller, *gun);
    // The rig may carry its own machine-gun mode, which serves first.
    ASSERT_TRUE(scene.controller->ActoalShooting);
    EXPECT_EQ(scene.controller->ActoalShooting->Type, ShootingType::MachineGun);
    // A frame passes before the Refs are read, so that the removal of the waiting dart has taken
    // effect.
    scene.Frames(1);
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(flying);
    EXPECT_FALSE(scene.mode->IsActive);

    // A dart scheduled before the switch does not come back into a disabled mode.
    scene.mode->PrepareCurentBullet();
    EXPECT_FALSE(scene.Waiting());
}

TEST(TapToThrow, ChangingTheSkinPutsItsDartInTheHand)
{
    Scene scene;
    SyringeSkinSetter::Select(1000);
    scene.Frames(1);
    ASSERT_TRUE(scene.Waiting());
    EXPECT_EQ(scene.mode->Bullet.Key, "shooting/darts/SyringeNeon");
    EXPECT_EQ(scene.Waiting()->Object().Name(), "SyringeNeon");
    // The new dart is parented to the same hand point as the old one, so a count of 2 would mean
    // that the previous dart was left behind.
    EXPECT_EQ(scene.mode->Position->ChildCount(), 1) << "the old dart left the hand";
}

TEST(HandsRig, TheThrowClipReleasesAtItsReleaseFrameOncePerThrow)
{
    Scene scene;
    PlayerHandsAnimationController* hands = scene.rig->GetComponentInChildren<PlayerHandsAnimationController>();
    int releases = 0;
    hands->OnAnimationThrow.AddListener([&] { ++releases; });
    hands->Throw();
    // The release falls between 0.1 s and 0.3 s into the clip. The further second shows that the
    // clip does not raise the event again.
    scene.Seconds(0.1);
    EXPECT_EQ(releases, 0);
    scene.Seconds(0.2);
    EXPECT_EQ(releases, 1);
    scene.Seconds(1.0);
    EXPECT_EQ(releases, 1);

    hands->SetToMachineGun();
    hands->MachineGunFire(true);
    scene.Seconds(0.5);
    EXPECT_TRUE(hands->Anim->IsInState("MachineGunFire"));
    // MachineGunFire(false) is not called, so SetToSimple itself has to clear the fire flag as
    // well as bring the hands back to Idle.
    hands->SetToSimple();
    scene.Seconds(0.5);
    EXPECT_TRUE(hands->Anim->IsInState("Idle"));
    EXPECT_FALSE(hands->Anim->GetBool("machinegun_fire"));
}

TEST(TapToThrow, ATapOnABodyPartInjectsItAndItsHealthDropsASecondLater)
{
    Scene scene;
    // A body part 5 m in front of the camera, its hit zone on the injectable layer.
    const engine::Ray ray = scene.camera->ScreenPointToRay(scene.Centre());
    engine::GameObject& arm = scene.engine.CreateObject("Arm");
    arm.GetTransform().SetPosition(ray.GetPoint(5.0f));
    CharacterPartController& part = arm.AddComponent<CharacterPartController>();
    engine::GameObject& zoneObject = scene.Block("Zone", ray.GetPoint(5.0f), {0.6f, 0.6f, 0.6f}, "NoCollision");
    zoneObject.GetTransform().SetParent(&arm.GetTransform());
    DamagiablePart& zone = zoneObject.AddComponent<DamagiablePart>();
    // The zone receives the dart while the controller holds the health, so the zone must be listed
    // in Parts for a hit to reach CurentHp.
    part.Parts = {&zone};
    scene.Frames(1);

    Bulet* dart = scene.ThrowFrom(scene.Centre());
    ASSERT_TRUE(dart);
    scene.Seconds(0.3);
    EXPECT_EQ(dart->GetTransform().Parent(), &zoneObject.GetTransform()) << "stuck in the zone";
    EXPECT_FALSE(dart->CanDamage);
    // The hit and the damage are separate moments: the dart is already stuck and disarmed while
    // health is still full. By 1.3 s after the throw exactly one dart's Damage has gone.
    EXPECT_FLOAT_EQ(part.CurentHp, 100.0f);
    scene.Seconds(1.0);
    EXPECT_FLOAT_EQ(part.CurentHp, 100.0f - dart->Damage);
}

TEST(TapToThrow, TheDartCameraFollowsEachReleasedDart)
{
    Scene scene;
    engine::VirtualCamera& chase = scene.engine.CreateObject("DartCamera").AddComponent<engine::VirtualCamera>();
    scene.mode->Vcamera = &chase;
    scene.mode->SetCameraData = true;
    Bulet* dart = scene.ThrowFrom(scene.Centre());
    ASSERT_TRUE(dart);
    scene.Seconds(0.1);
    const glm::vec3 at = dart->GetTransform().Position();
    // The camera should sit at the dart's position plus FollowOffset and look towards the dart.
    // The 5 cm tolerance leaves room for the dart's movement around the update.
    EXPECT_LT(Distance(chase.GetTransform().Position(), at + chase.FollowOffset), 0.05f);
    EXPECT_GT(glm::dot(chase.GetTransform().Forward(), glm::normalize(at - chase.GetTransform().Position())), 0.99f);
}

// A press that began on a screen, or that started the level, never fires: not while it is held,
// not once the screen has gone or play resumes, with the throw as with the machine gun held down.
// The next press on the field fires as usual.
TEST(TapToThrow, APressThatStartedTheLevelOrBeganOnAScreenNeverFiresInEitherMode)
{
    // One way a press can begin outside play. The first callback sets up the state before the
    // finger lands, and the second changes that state while the finger is still down.
    struct Case {
        const char* name;
        glm::vec2 pressAt;
        // Before the press, and while it is held (the screen closing, play resuming).
        std::function<void(Scene&, GameManager&)> before;
        std::function<void(Scene&, GameManager&)> whileHeld;
    };
    const std::vector<Case> cases = {
        {"the tap that starts the level", {700.0f, 1200.0f},
         [](Scene&, GameManager& manager) { manager.StartGameWaithing(); },
         [](Scene&, GameManager& manager) { EXPECT_TRUE(manager.HasStarted()) << "the press started the level"; }},
        {"a press on a screen that then closes", {150.0f, 120.0f},
         [](Scene& scene, GameManager& manager) {
             manager.PlayGame();
             AddButton(scene);
         },
         [](Scene& scene, GameManager&) { scene.engine.Find("Canvas")->SetActive(false); }},
        {"a press on the lose screen held through the revive", {700.0f, 1200.0f},
         [](Scene&, GameManager& manager) {
             manager.PlayGame();
             manager.Lose();
         },
         [](Scene&, GameManager& manager) { manager.Revived(); }},
    };
    for (const bool machineGun : {false, true}) {
        for (const Case& each : cases) {
            const std::string name = std::string(each.name) + (machineGun ? " (machine gun)" : " (throw)");
            Scene scene;
            GameManager& manager = scene.engine.CreateObject("Game").AddComponent<GameManager>();
            if (machineGun)
                SyringeSkinSetter::Instance()->Set(*scene.controller, *scene.assets->Data<SyringaSkinData>("shooting/skins/MachineGun"));
            scene.Frames(1);
            each.before(scene, manager);
            scene.Frames(1);
            scene.engine.GetInput().PressFinger(0, each.pressAt);
            scene.Frames(3);
            each.whileHeld(scene, manager);
            // A full second of holding in a state that now allows fire. A press judged afresh each
            // frame, rather than when it began, would shoot here.
            scene.Seconds(1.0);
            EXPECT_EQ(scene.throws, 0) << name;
            scene.engine.GetInput().ReleaseFinger(0);
            scene.Frames(2);
            if (machineGun) {
                scene.engine.GetInput().PressFinger(0, {700.0f, 1200.0f});
                scene.Seconds(0.5);
                scene.engine.GetInput().ReleaseFinger(0);
                // The machine gun repeats while held, so half a second must give several shots and
                // a lower bound is enough. The throw mode below gives exactly one per press.
                EXPECT_GE(scene.throws, 4) << name;
                continue;
            }
            EXPECT_TRUE(scene.ThrowFrom({700.0f, 1200.0f})) << name;
            EXPECT_EQ(scene.throws, 1) << name;
        }
    }
}

TEST(ShootObjective, HearsARealThrowOnceActiveFinishesOnceAndStopsListening)
{
    Scene scene;
    ShootObjective& sign = scene.engine.CreateObject("Sign").AddComponent<ShootObjective>();
    int done = 0;
    sign.ObjectiveIsFinish.AddListener([&] { ++done; });
    scene.Frames(1);
    // The count is taken as a baseline because the rig and the scene may have listeners of their
    // own. The checks below look at the difference the objective makes.
    const std::size_t listeners = scene.controller->WasShoted.CodeListenerCount();

    ASSERT_TRUE(scene.ThrowFrom(scene.Centre()));
    scene.Seconds(1.2);
    EXPECT_TRUE(sign.IsAlive()) << "not active yet: a throw before the arena is reached is not its throw";

    // Activation is what subscribes the objective to WasShoted, hence one listener more. The next
    // throw finishes it and brings the count back to the baseline.
    sign.IsOnThisArena();
    EXPECT_EQ(scene.controller->WasShoted.CodeListenerCount(), listeners + 1);
    ASSERT_TRUE(scene.ThrowFrom(scene.Centre()));
    EXPECT_FALSE(sign.IsAlive());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scene.controller->WasShoted.CodeListenerCount(), listeners) << "it stops listening once finished";

    scene.Seconds(1.2);
    // A third throw, after the objective has finished, must not raise ObjectiveIsFinish again.
    ASSERT_TRUE(scene.ThrowFrom(scene.Centre()));
    EXPECT_EQ(done, 1);
}
