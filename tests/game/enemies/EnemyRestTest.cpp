#include <gtest/gtest.h>

#include "GruntOnFloor.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ragdoll/Ragdoll.h"

using namespace game;

// An enemy waiting in a later arena costs next to nothing: its bones sleep and its animation holds
// until its arena starts, and then it is as awake as one that never rested.
TEST(EnemyRest, AWaitingEnemyRestsUntilItsArenaStarts)
{
    shooting_test::Scene scene(false);
    Enemy& enemy = enemies_test::GruntOnFloor(scene);
    scene.Seconds(1.0);
    engine::Ragdoll& ragdoll = *enemy.Parts->pupet;
    engine::Animator& animator = *enemy.Parts->anim;
    EXPECT_TRUE(ragdoll.IsResting());
    EXPECT_TRUE(animator.IsResting());
    for (const engine::Muscle& muscle : ragdoll.Muscles)
        EXPECT_TRUE(muscle.Bone->IsSleeping()) << muscle.Bone->Object().Name();

    enemy.IsOnThisArena();
    scene.Seconds(0.1);
    EXPECT_FALSE(ragdoll.IsResting());
    EXPECT_FALSE(animator.IsResting());
    for (const engine::Muscle& muscle : ragdoll.Muscles)
        EXPECT_FALSE(muscle.Bone->IsSleeping()) << muscle.Bone->Object().Name();
}
