/*
 * Sets off explosions in a simulated scene and checks what they do: barrels that drain before they
 * go off, the push on rigid bodies, a chain of barrels, and darts with a fuse. Each test builds
 * its own hazard scene, places props or enemies by hand, runs a couple of frames, then launches a
 * dart or triggers a blast and lets simulated time pass. Things expected to disappear are held in
 * a Ref, which tests false once its object is destroyed. Bonus kills are read from the counter
 * that the scene keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "HazardScene.h"
#include "game/hazards/Blast.h"
#include "game/hazards/DestructableUmflabile.h"
#include "game/hazards/TNT.h"
#include "game/powerups/FusedPowerUp.h"
#include "platform/core/Time.h"
#include "game/shooting/Bulet.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;
using game::TNT;

namespace {

// A barrel of the shipped template, its drain slowed to the default so the swelling can be watched.
TNT& HazardBarrel(hazard_test::Scene& scene, const glm::vec3& at, float drain = 10.0f)
{
    TNT& barrel = scene.Place<TNT>("props/DynamiteBarrel", at);
    // At 10 a full-damage hit takes about ten seconds to drain; the chain test passes 100, so its
    // second barrel is gone within a three-second wait.
    barrel.HealthChangeSpeed = drain;
    return barrel;
}

}

TEST(Barrel, ADartOfFullDamageSwellsItForTenSecondsThenItExplodes)
{
    hazard_test::Scene scene;
    // Held in a Ref because the barrel is destroyed before the last check, where a plain reference
    // would dangle.
    Ref<TNT> barrel(&HazardBarrel(scene, {0, 0, 4}));
    scene.Frames(2);
    scene.Launch({0, 0.65f, 0}, hazard_test::kAhead);
    scene.Seconds(5.0);
    ASSERT_TRUE(barrel);
    EXPECT_FALSE(barrel->Exploded);
    // Five seconds at 10 per second drain at most 50, and the dart's flight uses up a little of
    // that time; 37 to 53 is accepted.
    EXPECT_NEAR(barrel->mesh->GetBlendShapeWeight(0), 45.0f, 8.0f) << "about half drained after five seconds";
    scene.Seconds(6.0);
    EXPECT_FALSE(barrel) << "the displayed health reached zero about ten seconds after the hit";
}

TEST(Barrel, ADartOfSixtyOnlySwellsIt)
{
    hazard_test::Scene scene;
    TNT& barrel = HazardBarrel(scene, {0, 0, 4});
    scene.Frames(2);
    game::Bulet& dart = scene.Launch({0, 0.65f, 0}, hazard_test::kAhead);
    // Set after the launch but before the next frame runs, so the dart already carries 60 when it
    // hits.
    dart.Damage = 60.0f;
    // Sixty at 10 per second drains in six seconds, so after twelve the weight has settled at 60
    // and no explosion can still be pending.
    scene.Seconds(12.0);
    EXPECT_FALSE(barrel.Exploded);
    EXPECT_NEAR(barrel.mesh->GetBlendShapeWeight(0), 60.0f, 1.0f);
}

TEST(Blast, PushesEveryBodyThatReachesIntoItWithTheFullImpulse)
{
    hazard_test::Scene scene;
    // Mass 1 and no gravity make the speed after a blast equal to its impulse, and leave nothing
    // else to move the ball.
    const auto body = [&](const glm::vec3& at) {
        GameObject& ball = scene.engine.CreateObject("Ball");
        ball.GetTransform().SetPosition(at);
        ball.AddComponent<SphereCollider>().Radius = 0.5f;
        Rigidbody& rigid = ball.AddComponent<Rigidbody>();
        rigid.Mass = 1.0f;
        rigid.UseGravity = false;
        return &rigid;
    };
    // The blast has radius 3 and the balls radius 0.5: at 3.4 a ball reaches in to 2.9, at 3.6
    // only to 3.1, so that one must stay at rest.
    Rigidbody* edge = body({3.4f, 0, 0});
    Rigidbody* near = body({0, 1.0f, 0});
    Rigidbody* outside = body({0, 0, -3.6f});
    scene.Frames(2);
    game::Blast::Explode({0, 0, 0}, {3.0f, 100.0f, false, 200.0f});
    scene.Steps(1);
    EXPECT_NEAR(edge->Velocity().x, 100.0f, 1.0f) << "its collider reaches in: the same push as near the centre";
    EXPECT_NEAR(near->Velocity().y, 100.0f, 1.0f);
    EXPECT_NEAR(glm::length(outside->Velocity()), 0.0f, 1e-3f);
}

// Two barrels side by side among enemies: the first one's damage sets the second one off, the enemies
// in reach of both die once, and each counts one bonus kill.
TEST(Blast, AChainOfBarrelsCountsEachEnemyOnce)
{
    hazard_test::Scene scene;
    // The barrels stand at x = -1 and x = 2. This enemy is 1.5 m from both; the next one is 5 m
    // from the first barrel and 2 m from the second.
    auto& inReachOfBoth = scene.Enemy({0.5f, 0, 0});
    auto& inReachOfTheSecond = scene.Enemy({4.0f, 0, 0});
    TNT& first = HazardBarrel(scene, {-1.0f, 0, 0}, 100.0f);
    Ref<TNT> second(&HazardBarrel(scene, {2.0f, 0, 0}, 100.0f));
    Ref<game::DestructableUmflabile> balloon(&scene.Place<game::DestructableUmflabile>("props/Inflatable", {1.0f, -1.0f, 1.0f}));
    scene.Frames(2);

    // Called directly, which skips the hit and the drain, so the first blast happens at a known
    // moment.
    first.Babum();
    scene.Frames(1);
    EXPECT_FALSE(inReachOfBoth.set->Alive);
    EXPECT_FALSE(balloon) << "a blast pops an inflatable at once";
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->Exploded) << "another barrel only takes damage and goes off once it has drained";
    EXPECT_EQ(scene.bonuses, 1);

    scene.Seconds(3.0);
    EXPECT_FALSE(second);
    EXPECT_FALSE(inReachOfTheSecond.set->Alive);
    // The second blast reaches this enemy again, so a count of one shows that a dead enemy is not
    // killed twice.
    EXPECT_EQ(inReachOfBoth.kills, 1);
    EXPECT_EQ(scene.bonuses, 2) << "one bonus per enemy, however many blasts reach it";
}

// One row of the fuse table: the test name's suffix, the content key of the dart, whether an enemy
// or a wall stands in its way, and the seconds from launch to explosion.
struct FuseCase {
    const char* name;
    const char* dart;
    bool hitsATarget;
    double goesOffAfter;
};

class ExplosiveDartFuse : public ::testing::TestWithParam<FuseCase> {};

// The fuse runs from the throw (10 s), or from the injection (1 s) when the dart hits a damage taker;
// the dart reaches its target 0.4 s after the throw.
TEST_P(ExplosiveDartFuse, GoesOffOnceWhenItsFuseRunsOut)
{
    hazard_test::Scene scene;
    if (GetParam().hitsATarget)
        scene.Enemy({0, 0, 12.8f});
    else
        scene.Block("Wall", {0, 0, 12.8f}, {4, 4, 0.2f});
    scene.Frames(2);
    Ref<game::Bulet> dart(&scene.Launch({0, 0, 0}, hazard_test::kAhead, GetParam().dart));
    Ref<game::FusedPowerUp> power(dart->GetComponent<game::FusedPowerUp>());
    ASSERT_TRUE(power);
    const double start = Time::GameTime();
    // Ends when the power is destroyed or has exploded; the 12 s limit turns a fuse that never
    // fires into a failed check below instead of an endless loop.
    while (power && !power->Exploded && Time::GameTime() - start < 12.0)
        scene.Frames(1);
    EXPECT_NEAR(Time::GameTime() - start, GetParam().goesOffAfter, 0.5);
    scene.Frames(1);
    // Comparing with a std::string compares the characters; two plain char pointers would compare
    // addresses.
    if (GetParam().dart == std::string("powerups/DynamiteDart")) {
        EXPECT_FALSE(dart) << "the dynamite dart goes with its blast";
        if (GetParam().hitsATarget) {
            EXPECT_FALSE(scene.enemies.front()->set->Alive) << "dynamite damages every damage taker in range";
            EXPECT_EQ(scene.bonuses, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuses, ExplosiveDartFuse,
                         ::testing::Values(FuseCase{"DynamiteIntoAWall", "powerups/DynamiteDart", false, 10.0},
                                           FuseCase{"DynamiteIntoAnEnemy", "powerups/DynamiteDart", true, 1.4},
                                           FuseCase{"RocketIntoAWall", "powerups/RocketDart", false, 10.0},
                                           FuseCase{"RocketIntoAnEnemy", "powerups/RocketDart", true, 1.4}),
                         [](const ::testing::TestParamInfo<FuseCase>& info) { return info.param.name; });
