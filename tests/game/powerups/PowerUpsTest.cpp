/*
 * Launches power-up darts in a small simulated scene and checks when their effects start and end.
 * Most of the tests put a target 6 m ahead, run two frames, launch a dart and step game time to
 * just before and just after each expected event. Objects are held through Ref, which turns false
 * once its object is destroyed, so a test can ask whether something is gone without touching freed
 * memory.
 */
#include <gtest/gtest.h>

#include "../hazards/HazardScene.h"
#include "game/hazards/Blast.h"
#include "game/powerups/RocketExplousionObject.h"
#include "game/powerups/RocketPowerUp.h"
#include "game/powerups/SoskaPowerUp.h"
#include "game/powerups/TntPowerUp.h"
#include "game/powerups/UfoFlay.h"
#include "game/enemies/Enemy.h"
#include "game/route/MovingController.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// A humanoid with its objective: the power-ups talk to the Enemy.
game::Enemy& PowerUpWalker(hazard_test::Scene& scene, const glm::vec3& at)
{
    // The scene supplies only the body, so the Enemy component is added here and pointed at that
    // body's parts. The scene's engine keeps ownership of both.
    testing_support::Humanoid& body = scene.Enemy(at);
    game::Enemy& enemy = body.root->AddComponent<game::Enemy>();
    enemy.Parts = body.set;
    return enemy;
}

}

TEST(Swallow, ShrinksTheEnemyKillsItOnceAndTheDartGoesAfter)
{
    hazard_test::Scene scene;
    Ref<game::Enemy> enemy(&PowerUpWalker(scene, {0, 0, 6}));
    scene.Frames(2);
    Ref<game::Bulet> dart(&scene.Launch({0, 0, 0}, hazard_test::kAhead, "powerups/SwallowDart"));
    dart->GetComponent<game::SoskaPowerUp>()->ChangeScaleSpeed = 2.0f;
    scene.Seconds(0.5);
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->isAlive);
    EXPECT_LT(enemy->GetTransform().LocalScale().x, 0.75f) << "shrinking for half a second from the hit";
    // Death is awaited frame by frame because the enemy stays only a tenth of a second afterwards;
    // one fixed wait could step past that moment. The 0.3 s deadline stops the loop if the enemy
    // never dies.
    const float dies = Time::GameTime() + 0.3f;
    while (enemy && enemy->isAlive && Time::GameTime() < dies)
        scene.Frames(1);
    ASSERT_TRUE(enemy) << "removed a tenth of a second after its death, not before";
    EXPECT_FALSE(enemy->isAlive);
    EXPECT_EQ(scene.bonuses, 1);
    // A blast on the swallowed enemy before its removal counts no second bonus.
    game::Blast::Explode({0, 0, 6}, {3.0f, 10.0f, true, 200.0f});
    EXPECT_EQ(scene.bonuses, 1);
    // Long enough for both removals, the enemy's at 0.1 s and the dart's at 0.2 s after the death.
    scene.Seconds(0.3);
    EXPECT_FALSE(dart) << "the dart goes 0.2 s after the enemy dies";
    EXPECT_FALSE(enemy);
}

TEST(RocketDart, ReleasesItsStrikeASecondAfterItInjectsAndEachRocketBlastsOnce)
{
    hazard_test::Scene scene;
    auto& target = scene.Enemy({0, 0, 6});
    scene.Frames(2);
    Ref<game::Bulet> dart(&scene.Launch({0, 0, 0}, hazard_test::kAhead, "powerups/RocketDart"));
    Ref<game::RocketPowerUp> power(dart->GetComponent<game::RocketPowerUp>());
    // Taken before the release, while the strike can still be reached through the dart's
    // component. Once released it has no parent and is followed through this Ref alone.
    Ref<GameObject> strike = power->RocketPlayable;
    scene.Seconds(1.0);
    EXPECT_FALSE(power->Exploded);
    EXPECT_TRUE(target.set->Alive);
    // 1.4 s after launch, which covers the short flight and the one-second delay that starts at
    // the hit.
    scene.Seconds(0.4);
    EXPECT_TRUE(power->Exploded);
    ASSERT_TRUE(strike);
    EXPECT_TRUE(strike->ActiveSelf());
    EXPECT_EQ(strike->GetTransform().Parent(), nullptr);
    const std::vector<game::RocketExplousionObject*> rockets = strike->GetComponentsInChildren<game::RocketExplousionObject>();
    ASSERT_EQ(rockets.size(), 3u);
    for (const game::RocketExplousionObject* rocket : rockets)
        EXPECT_TRUE(rocket->Exploded);
    EXPECT_FALSE(target.set->Alive) << "the strike bursts the body parts in range";
    // Three rockets burst the same target, yet the kill pays one bonus.
    EXPECT_EQ(scene.bonuses, 1);
    // This brings the clock to 7.4 s after launch, when the strike is gone but the dart remains.
    // The last second, up to 8.4 s, takes the dart as well.
    scene.Seconds(6.0);
    EXPECT_FALSE(strike);
    EXPECT_TRUE(dart) << "the dart stays seven seconds";
    scene.Seconds(1.0);
    EXPECT_FALSE(dart);
}

TEST(Ufo, FliesOverItsTargetAtItsSpeedBeamsItUpAndASecondHitCallsNoOther)
{
    hazard_test::Scene scene;
    scene.engine.CreateObject("Rig").AddComponent<game::MovingController>();
    Ref<game::Enemy> enemy(&PowerUpWalker(scene, {0, 0, 6}));
    scene.Frames(2);
    Ref<game::Bulet> dart(&scene.Launch({0, 0, 0}, hazard_test::kAhead, "powerups/UfoDart"));
    // Fifteen frames are enough for the dart to reach its target and call the ufo.
    scene.Frames(15);
    const std::vector<game::UfoFlay*> called = scene.engine.FindComponents<game::UfoFlay>();
    ASSERT_EQ(called.size(), 1u);
    Ref<game::UfoFlay> ufo(called.front());
    // Reports a second hit by hand. The count of ufos must stay at one.
    dart->IsInsideEnemy(*enemy);
    EXPECT_EQ(scene.engine.FindComponents<game::UfoFlay>().size(), 1u);

    const glm::vec3 hover = enemy->GetPosition() + glm::vec3(0, ufo->UpDistanceFromTarget, 0);
    // Flight time comes from the ufo's own height and speed, so the test still holds if those are
    // retuned: 10 m at 5 m/s would give 2 s. The wait below adds 0.1 s of slack.
    const float flight = glm::distance(ufo->GetTransform().Position(), hover) / ufo->MoveSpeed;
    scene.Seconds(flight + 0.1);
    EXPECT_LT(glm::distance(ufo->GetTransform().Position(), hover), 0.05f);
    // Covers 0.2 s, the whole pull upwards, and 0.1 s to spare.
    scene.Seconds(0.2 + ufo->AttractTime + 0.1);
    EXPECT_FALSE(enemy->isAlive);
    scene.Seconds(0.3);
    // Hidden is not destroyed: the object must still exist for its active flag to be read on the
    // next line.
    ASSERT_TRUE(enemy);
    EXPECT_FALSE(enemy->Object().ActiveSelf()) << "the beamed-up enemy is hidden";
    scene.Seconds(3.0);
    EXPECT_FALSE(ufo) << "gone once it has flown away";
}

TEST(DynamiteDart, OneThatMissesFliesOnAndGoesOffOnItsLongFuse)
{
    hazard_test::Scene scene;
    scene.Frames(2);
    game::Bulet& thrown = scene.Launch({0, 0, 0}, hazard_test::kAhead, "powerups/DynamiteDart");
    // Thrown at a point 4 m off that it flies past: a plain dart would be gone a few metres on.
    thrown.FlayDistance = 4.0f;
    Ref<game::Bulet> dart(&thrown);
    Ref<game::TntPowerUp> dynamite(thrown.GetComponent<game::TntPowerUp>());
    scene.Seconds(3.0);
    ASSERT_TRUE(dart) << "still flying";
    // Five times the 4 m aim distance, so passing the aimed point did not end the flight.
    EXPECT_GT(dart->GetTransform().Position().z, 20.0f);
    EXPECT_FALSE(dynamite->Exploded);
    // 3.0 + 6.4 = 9.4 s, and one more second makes 10.4 s, so the two checks sit on either side of
    // the 10 s fuse. The explosion is seen through the dart's Ref, since the dynamite component
    // goes away with the dart.
    scene.Seconds(6.4);
    EXPECT_TRUE(dart) << "9.4 s after the throw";
    scene.Seconds(1.0);
    EXPECT_FALSE(dart) << "gone off on its 10 s fuse, well before a dart's 15 s life ends";
}
