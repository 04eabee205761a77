#include <gtest/gtest.h>

#include <string>

#include "GruntOnFloor.h"
#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartController.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/shooting/ShootingScene.h"
#include "platform/core/GameObject.h"

using namespace game;

namespace {

struct DeathFallCase {
    const char* name;
    bool bodyBursts;
};

}

class DeathFall : public ::testing::TestWithParam<DeathFallCase> {};

// What remains of a dead enemy falls to the ground as a ragdoll: no part stays up in the air.
TEST_P(DeathFall, NoPartOfADeadEnemyStaysFloating)
{
    shooting_test::Scene scene(false);
    Enemy& enemy = enemies_test::GruntOnFloor(scene);
    scene.Seconds(1.0);
    ASSERT_TRUE(enemy.Parts->IsResting()) << "the burst comes while it waits for its arena";
    auto& set = static_cast<EnemyPartController&>(*enemy.Parts);
    CharacterPartController& burst = GetParam().bodyBursts ? *set.Body : *set.Head;
    burst.DeadPart(false);
    ASSERT_FALSE(enemy.isAlive);
    // Well before the body is taken away, long enough for a limp body to land.
    ASSERT_GE(enemy.DestroyCharacterTime, 1.9f);
    const engine::Ref<Enemy> watched(&enemy);
    scene.Seconds(1.8);
    ASSERT_TRUE(watched);
    const int shown = enemies_test::ExpectShownPartsDown(enemy);
    EXPECT_GT(shown, 3) << "the rest of the body is still there to fall";
}

INSTANTIATE_TEST_SUITE_P(Grunt, DeathFall, ::testing::Values(DeathFallCase{"BodyBurst", true}, DeathFallCase{"HeadBurst", false}),
                         [](const auto& info) { return std::string(info.param.name); });
