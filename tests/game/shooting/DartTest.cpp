/*
 * Fires darts at blocks in a small physics scene and checks what a hit does to the target, to the
 * dart and to the game's time scale. A full hit takes a contact and something injectable found by
 * the tip: the target's event is raised, then the dart's, and the dart loses its physics. When the
 * tip finds nothing, the contact only turns gravity on and the dart stays armed. Tests add their
 * listeners before letting time pass, because the hit happens inside the simulated seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/Enemy.h"
#include "platform/anim/Animator.h"
#include "game/flow/SlowMouSetter.h"
#include "game/shooting/BulletDamageEvent.h"
#include "game/shooting/MultiplerBullet.h"
#include "platform/core/Time.h"
#include "platform/device/Haptics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "game/shooting/ShootingScene.h"

using namespace game;
using shooting_test::Scene;

namespace {

const glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// A dart-injectable target: its collider on "NoCollision", raising an event on the first hit.
BulletDamageEvent& Target(Scene& scene, const glm::vec3& at, const glm::vec3& size = {2, 2, 1})
{
    return scene.Block("Target", at, size, "NoCollision").AddComponent<BulletDamageEvent>();
}

int Count(const std::vector<std::string>& log, const std::string& entry)
{
    int count = 0;
    for (const std::string& line : log)
        count += line == entry;
    return count;
}

}

TEST(Dart, InjectsWhatItsTipFindsAndSticks)
{
    Scene scene(false);
    BulletDamageEvent& target = Target(scene, {0, 1, 5});
    // Asks for the dart to become the target's child on injection, which the parent check below
    // confirms.
    target.SetParent = true;
    std::vector<std::string> log;
    target.Ondamaged.AddListener([&] { log.push_back("damaged"); });

    Bulet& dart = scene.Launch({0, 1, 0}, kForward);
    // A collider carried by the dart on the layer that the clean-up spares. The dart's own
    // collider and rigidbody must go while this one stays.
    engine::GameObject& keeper = scene.engine.CreateObject("Keeper", &dart.GetTransform());
    keeper.SetLayer(engine::Physics::NameToLayer("StickToDart"));
    keeper.AddComponent<engine::SphereCollider>().Radius = 0.02f;
    dart.OnInject.AddListener([&] { log.push_back("inject"); });
    // The counter is static, so the test compares with its value before the hit instead of with
    // zero.
    const int haptics = engine::Haptics::LightCount();

    scene.Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"damaged", "inject"}));
    EXPECT_TRUE(target.Evented());
    EXPECT_FALSE(dart.CanDamage);
    EXPECT_EQ(engine::Haptics::LightCount(), haptics + 1);
    EXPECT_EQ(dart.GetTransform().Parent(), &target.GetTransform());
    EXPECT_FALSE(dart.GetComponent<engine::Rigidbody>());
    EXPECT_FALSE(dart.GetComponent<engine::Collider>());
    EXPECT_TRUE(keeper.GetComponent<engine::Collider>()) << "colliders on layer 11 stay";
    EXPECT_LT(dart.GetTransform().Position().z, 5.0f) << "stuck at the target's face";
    scene.Seconds(1.0);
    EXPECT_TRUE(dart.anim->IsInState("Empty")) << "the plunger went home";
}

TEST(Dart, ASecondDartIntoTheSameTargetRaisesNothingMore)
{
    Scene scene(false);
    BulletDamageEvent& target = Target(scene, {0, 1, 5});
    int damaged = 0;
    target.Ondamaged.AddListener([&] { ++damaged; });
    scene.Launch({0, 1, 0}, kForward);
    scene.Seconds(0.5);
    // Half a unit to the side still meets the target, which reaches from -1 to 1 in x, but keeps
    // clear of the first dart stuck at x = 0.
    Bulet& second = scene.Launch({0.5f, 1, 0}, kForward);
    scene.Seconds(0.5);
    EXPECT_EQ(damaged, 1);
    EXPECT_TRUE(second.GetComponent<engine::Rigidbody>()) << "the spent target leaves the dart alone";
}

TEST(Dart, ItsPhysicsIsRemovedOnceWhateverTheNumberOfCalls)
{
    Scene scene(false);
    Target(scene, {0, 1, 5});
    Bulet& dart = scene.Launch({0, 1, 0}, kForward);
    int disabled = 0;
    dart.OnPhisicDisabled.AddListener([&] { ++disabled; });
    scene.Seconds(0.5);
    ASSERT_EQ(disabled, 1);
    // The hit has already removed the physics, so these calls find nothing left to do and must not
    // raise the event again.
    dart.DisableBulletFisics();
    dart.DisableBulletFisics();
    EXPECT_EQ(disabled, 1);
}

TEST(Dart, AGrazingContactOnlyTurnsGravityOn)
{
    Scene scene(false);
    // A wall on the default layer: the dart hits it, but its tip finds nothing to inject.
    scene.Block("Wall", {0, 1, 5}, {2, 2, 0.5f});
    Bulet& dart = scene.Launch({0, 1, 0}, kForward);
    int injected = 0;
    dart.OnInject.AddListener([&] { ++injected; });
    // Darts fly without gravity until a contact, so this makes the later change attributable to
    // the wall.
    EXPECT_FALSE(dart.rig->UseGravity);
    scene.Seconds(0.5);
    EXPECT_TRUE(dart.rig->UseGravity);
    EXPECT_TRUE(dart.CanDamage) << "still armed for a later contact";
    EXPECT_EQ(injected, 0);
}

TEST(Dart, PassesThroughTheDartIgnoreLayer)
{
    Scene scene(false);
    scene.Block("Glass", {0, 1, 3}, {2, 2, 0.5f}, "DartIgnore");
    BulletDamageEvent& target = Target(scene, {0, 1, 8});
    Bulet& dart = scene.Launch({0, 1, 0}, kForward);
    // Read while the dart is between the glass and the target at z = 8, because an injection there
    // would remove the rigidbody tested below. Passing z = 3.5 within 0.15 s means a speed above
    // 23 units a second.
    scene.Seconds(0.15);
    EXPECT_GT(dart.GetTransform().Position().z, 3.5f);
    EXPECT_FALSE(dart.rig->UseGravity) << "passing through is not a contact that counts";
    scene.Seconds(0.5);
    EXPECT_TRUE(target.Evented());
}

TEST(Dart, ADartThatTouchesTheDartIgnoreLayerStopsMeetingItAndStaysArmed)
{
    Scene scene(false);
    engine::GameObject& glass = scene.Block("Glass", {0, 1, 3}, {2, 2, 0.5f}, "DartIgnore");
    Bulet& dart = scene.Launch({0, 1, 0}, kForward);
    // On their own layer darts pass this glass without a contact. Moved to the default layer the
    // dart does touch it, and has to deal with the contact itself.
    dart.Object().SetLayer(engine::Physics::NameToLayer("Default"));  // off the darts' own layer
    scene.Seconds(0.3);
    engine::PhysicsWorld* world = scene.engine.GetSystem<engine::PhysicsWorld>();
    // The dart's answer is to make the physics world ignore this one pair of colliders, so the
    // contact neither turns gravity on nor disarms it.
    EXPECT_TRUE(world->IsIgnoring(*glass.GetComponent<engine::Collider>(), *dart.GetComponent<engine::Collider>()));
    EXPECT_FALSE(dart.rig->UseGravity);
    EXPECT_TRUE(dart.CanDamage);
}

TEST(Dart, TheEnemyHooksHearTheHitBeforeThePartIsInjected)
{
    Scene scene(false);
    engine::GameObject& body = scene.engine.CreateObject("Grunt");
    body.AddComponent<Enemy>();
    BulletDamageEvent& zone = Target(scene, {0, 1, 5});
    // The enemy component sits on the parent, not on the block that is hit, so the dart has to
    // look up the hierarchy to find it.
    zone.GetTransform().SetParent(&body.GetTransform());
    std::vector<std::string> log;
    zone.Ondamaged.AddListener([&] { log.push_back("damaged"); });

    Bulet& dart = scene.Launch({0, 1, 0}, kForward);
    dart.OnEnemyHited.Add([&](Enemy& enemy) { log.push_back(enemy.Object().Name()); });
    dart.OnInject.AddListener([&] { log.push_back("inject"); });
    scene.Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"Grunt", "damaged", "inject"}));
}

TEST(Dart, WithoutATipAnchorAContactInjectsNothing)
{
    Scene scene(false);
    BulletDamageEvent& target = Target(scene, {0, 1, 5});
    Bulet& dart = scene.Launch({0, 1, 0}, kForward);
    // The search at the tip starts from this anchor. Without it a contact with a valid target ends
    // like a grazing one: gravity comes on and no event is raised.
    dart.Raycasttransform = nullptr;
    scene.Seconds(0.5);
    EXPECT_FALSE(target.Evented());
    EXPECT_TRUE(dart.rig->UseGravity);
}

TEST(Dart, SlowMotionRunsFromTheLaunchToTheHit)
{
    Scene scene(false);
    SlowMouSetter& slowMotion = scene.engine.CreateObject("Slow").AddComponent<SlowMouSetter>();
    slowMotion.CanSeet = true;
    Target(scene, {0, 1, 5});
    scene.Launch({0, 1, 0}, kForward);
    // Checked straight after the launch, with no frame in between: the launch itself slows time.
    // One second later the hit has set the scale back to 1.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
    scene.Seconds(1.0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(Dart, IsRemovedFifteenSecondsAfterItsLaunch)
{
    Scene scene(false);
    Target(scene, {0, 1, 5});
    // These references turn false when their dart is destroyed. One dart sticks in the target and
    // the other flies off the opposite way, so the limit is tested with and without a hit, at 14.9
    // and 15.1 seconds.
    engine::Ref<Bulet> stuck(&scene.Launch({0, 1, 0}, kForward));
    engine::Ref<Bulet> lost(&scene.Launch({0, 1, 0}, -kForward));
    scene.Seconds(14.9);
    EXPECT_TRUE(stuck);
    EXPECT_TRUE(lost);
    scene.Seconds(0.2);
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(lost);
}

TEST(Dart, ASplitGateSendsOneCopyAlongEachMarkerOnce)
{
    Scene scene(false);
    engine::GameObject& gate = scene.Block("Gate", {0, 1, 3}, {2, 2, 0.5f});
    // As a trigger the gate notices the dart without stopping or deflecting it.
    gate.GetComponent<engine::BoxCollider>()->IsTrigger = true;
    MultiplerBullet& splitter = gate.AddComponent<MultiplerBullet>();
    engine::GameObject& start = scene.engine.CreateObject("Start", &gate.GetTransform());
    start.GetTransform().SetLocalPosition({0, 0, 1});
    splitter.StartPoint = &start.GetTransform();
    // Each vector has length 1 (0.36 + 0.64 = 1), so the dot products below are cosines: 0.999
    // allows about 2.6 degrees and 0.99 about 8.
    const glm::vec3 directions[] = {{0, 0, 1}, {0.6f, 0, 0.8f}, {-0.6f, 0, 0.8f}};
    for (const glm::vec3& direction : directions) {
        engine::GameObject& marker = scene.engine.CreateObject("Marker", &gate.GetTransform());
        // Only the rotation is set on a marker, since it gives the direction of flight; the place
        // comes from StartPoint.
        marker.GetTransform().SetRotation(engine::LookRotation(direction));
        splitter.NewFlayDirections.push_back(&marker.GetTransform());
    }

    engine::Ref<Bulet> incoming(&scene.Launch({0, 1, 0}, kForward));
    engine::Ref<MultiplerBullet> gateAlive(&splitter);
    scene.Seconds(0.3);
    EXPECT_FALSE(incoming);
    EXPECT_FALSE(gateAlive);
    std::vector<Bulet*> copies = scene.engine.FindComponents<Bulet>();
    // The incoming dart is destroyed, so the three found are the copies, and the loop expects them
    // in the order of the markers.
    ASSERT_EQ(copies.size(), 3u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_GT(glm::dot(copies[i]->FlayDirection, directions[i]), 0.999f);
        EXPECT_GT(glm::dot(glm::normalize(copies[i]->rig->Velocity()), directions[i]), 0.99f);
        EXPECT_TRUE(copies[i]->CanDamage);
    }

    // The gate is gone: the next dart through the same spot flies on alone.
    scene.Launch({0, 1, 0}, kForward);
    scene.Seconds(0.3);
    // Three copies still in flight and one new dart make four; a second split would have given
    // more.
    EXPECT_EQ(scene.engine.FindComponents<Bulet>().size(), 4u);
}

TEST(Dart, TheFlowEffectStopsAfterItsTimeAndCallsBackOnce)
{
    Scene scene(false);
    // Taken straight from its prefab and never launched, so no flight or hit interferes with the
    // timing of the effect.
    Bulet& dart = *scene.assets->Instantiate("shooting/darts/SyringeRed")->GetComponent<Bulet>();
    ASSERT_TRUE(dart.CurgeParticle);
    int emptied = 0;
    dart.StartParticleFlow([&] { ++emptied; }, 0.5f);
    EXPECT_TRUE(dart.CurgeParticle->IsPlaying());
    EXPECT_TRUE(dart.CurgeParticle->Object().ActiveSelf());
    // The flow was asked to last 0.5 s, so the checks at 0.4 and 0.6 stand on either side of its
    // end.
    scene.Seconds(0.4);
    EXPECT_EQ(emptied, 0);
    scene.Seconds(0.2);
    EXPECT_EQ(emptied, 1);
    EXPECT_FALSE(dart.CurgeParticle->IsPlaying());

    // Without a flow effect nothing plays and nothing is called.
    dart.CurgeParticle = nullptr;
    dart.StartParticleFlow([&] { ++emptied; }, 0.1f);
    dart.StopParticle();
    // Waits well past the 0.1 s asked for, so that a wrongly scheduled callback would show in the
    // count.
    scene.Seconds(0.3);
    EXPECT_EQ(emptied, 1);
}

TEST(Dart, EveryShippedSkinThrowsADartThatInjects)
{
    for (const char* key : {"shooting/darts/Syringe", "shooting/darts/SyringeRed", "shooting/darts/SyringeBlue",
                            "shooting/darts/SyringeYellow", "shooting/darts/SyringePurple", "shooting/darts/SyringeGold",
                            "shooting/darts/SyringeCandy", "shooting/darts/SyringeNeon", "shooting/darts/SyringeToxic"}) {
        // Each skin gets its own scene with an unspent target, so an earlier skin's hit cannot
        // pass for this one's. A skin whose prefab lacked the tip anchor would fail here.
        Scene scene(false);
        BulletDamageEvent& target = Target(scene, {0, 1, 5});
        scene.Launch({0, 1, 0}, kForward, key);
        scene.Seconds(0.5);
        EXPECT_TRUE(target.Evented()) << key;
    }
}
