/*
 * Kills or disturbs an enemy that is still resting before its arena starts, and checks that it
 * wakes and its body behaves accordingly. A table pairs each way of killing with the expected end,
 * and one parameterised test runs every row. The test first confirms that the enemy rests, then
 * applies the row's action, steps frames until the enemy dies or vanishes, and branches on the
 * expected end. A separate test covers waking without a kill. Because a kill may destroy the enemy
 * object, its survival is followed through a Ref rather than the plain reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "GruntOnFloor.h"
#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartController.h"
#include "game/hazards/Blast.h"
#include "game/hazards/DuicaDamage.h"
#include "game/shooting/ShootingScene.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ragdoll/Ragdoll.h"

using namespace game;

namespace {

const glm::vec3 kRestingAhead(0, 0, 1);

enum class RestingEnd { Falls, ThrownUp, Swallowed };

// What reaches an enemy that waits for its arena, 6 m ahead of the origin, and what becomes of it.
struct RestingKill {
    const char* name;
    std::function<void(shooting_test::Scene&, Enemy&)> reach;
    // Rows that leave this out, Dart and Blast, expect the body to fall.
    RestingEnd end = RestingEnd::Falls;
};

// Launches up to six darts, one after another, stopping as soon as the enemy is dead or destroyed.
// Each dart starts at z = 0 at the head's own x and y, so flying along +z it meets the head
// without any aiming.
void DartsAtTheHead(shooting_test::Scene& scene, Enemy& enemy, const std::string& key)
{
    // The loops test this Ref before touching isAlive, because a hit can destroy the enemy and
    // leave the plain reference dangling.
    const engine::Ref<Enemy> watched(&enemy);
    const glm::vec3 head = static_cast<EnemyPartController&>(*enemy.Parts).Head->GetTransform().Position();
    for (int dart = 0; dart < 6 && watched && watched->isAlive; ++dart) {
        scene.Launch({head.x, head.y, 0.0f}, kRestingAhead, key);
        // Gives each dart up to 30 frames to arrive, half a second at 60 frames a second, before
        // the next one is launched.
        for (int frame = 0; frame < 30 && watched && watched->isAlive; ++frame)
            scene.Frames(1);
    }
}

const RestingKill kRestingKills[] = {
    {"Dart", [](shooting_test::Scene& scene, Enemy& enemy) { DartsAtTheHead(scene, enemy, "shooting/darts/Syringe"); }},
    {"Blast",
     [](shooting_test::Scene&, Enemy& enemy) {
         const glm::vec3 head = static_cast<EnemyPartController&>(*enemy.Parts).Head->GetTransform().Position();
         Blast::Explode(head + glm::vec3(0.8f, 0.0f, 0.0f), {1.0f, 100.0f, false, 0.0f});
     }},
    {"Jet",
     [](shooting_test::Scene& scene, Enemy&) {
         engine::GameObject* jet = scene.assets->Instantiate("props/Jet");
         // The jet is placed on the enemy's own spot, so switching its damage on is enough to
         // reach it.
         jet->GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
         jet->GetComponentInChildren<DuicaDamage>()->Enable();
     },
     RestingEnd::ThrownUp},
    {"Swallow", [](shooting_test::Scene& scene, Enemy& enemy) { DartsAtTheHead(scene, enemy, "powerups/SwallowDart"); }, RestingEnd::Swallowed},
};

}

class RestingEnemy : public ::testing::TestWithParam<RestingKill> {};

// An enemy whose arena has not started rests (bones asleep, animation held); whatever kills it
// there wakes it first, and its body falls as an active one's does (a part burst at rest: DeathFall).
TEST_P(RestingEnemy, KilledWhileWaitingItsBodyFalls)
{
    shooting_test::Scene scene(false);
    Enemy& enemy = enemies_test::GruntOnFloor(scene);
    scene.Seconds(1.0);
    ASSERT_TRUE(enemy.Parts->IsResting()) << "it waits for its arena";
    ASSERT_TRUE(enemy.Parts->pupet->IsResting());
    const engine::Ref<Enemy> watched(&enemy);
    GetParam().reach(scene, enemy);
    // Some kills take effect only after frames have run, so death gets up to three seconds. A
    // swallowed enemy may already be gone, hence the check of the Ref first.
    for (int frame = 0; frame < 60 * 3 && watched && watched->isAlive; ++frame)
        scene.Frames(1);
    if (GetParam().end == RestingEnd::Swallowed) {
        scene.Seconds(0.2);
        EXPECT_FALSE(watched) << "swallowed and taken away";
        return;
    }
    ASSERT_TRUE(watched);
    ASSERT_FALSE(enemy.isAlive);
    EXPECT_FALSE(enemy.Parts->IsResting());
    if (GetParam().end == RestingEnd::ThrownUp) {
        float highest = 0.0f;
        // Tracks the peak over one second instead of the final height, since the body may already
        // be coming down when the loop ends.
        for (int frame = 0; frame < 60 && watched; ++frame) {
            scene.Frames(1);
            highest = std::max(highest, enemy.Parts->Head->GetTransform().Position().y);
        }
        EXPECT_GT(highest, 3.0f) << "the jet blows the limp body up, well over a standing head";
        return;
    }
    scene.Seconds(1.5);
    ASSERT_TRUE(watched);
    const int shown = enemies_test::ExpectShownPartsDown(enemy);
    EXPECT_GT(shown, 2) << "some of the body is still there to fall";
}

INSTANTIATE_TEST_SUITE_P(Grunt, RestingEnemy, ::testing::ValuesIn(kRestingKills), [](const auto& info) { return std::string(info.param.name); });

// Its arena wakes it; a push on one bone wakes it all, animation included.
TEST(RestingEnemy, WakesForItsArenaAndForAPush)
{
    shooting_test::Scene scene(false);
    Enemy& pushed = enemies_test::GruntOnFloor(scene);
    engine::GameObject& spot = scene.engine.CreateObject("Spot2");
    spot.GetTransform().SetPosition({3.0f, 0.0f, 6.0f});
    Enemy& called = *scene.assets->Instantiate("enemies/Grunt", &spot.GetTransform())->GetComponent<Enemy>();
    scene.Seconds(1.0);
    ASSERT_TRUE(pushed.Parts->IsResting() && called.Parts->IsResting());
    called.IsOnThisArena();
    EXPECT_FALSE(called.Parts->IsResting());
    // Pushes a single bone directly, without going through the enemy, so the wake has to spread
    // from the physics to the parts, the puppet and the animation.
    pushed.Parts->pupet->Muscles.front().Bone->AddForce({0.0f, 0.0f, 5.0f}, engine::ForceMode::Impulse);
    scene.Steps(2);
    EXPECT_FALSE(pushed.Parts->IsResting());
    EXPECT_FALSE(pushed.Parts->pupet->IsResting());
    EXPECT_FALSE(pushed.Parts->anim->IsResting());
    EXPECT_TRUE(pushed.isAlive);
}
