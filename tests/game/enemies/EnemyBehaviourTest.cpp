/*
 * Runs one enemy against one player in simulated time and checks how it walks, attacks, wins and
 * dies. Arena builds both characters and the tallies, wires the enemy by hand and runs one frame.
 * A test then wakes the enemy with IsOnThisArena where it needs it moving, or damages its parts
 * directly, advances the clock and reads position, health and counters. The time checks sit just
 * before and just after an expected event, so changing a speed, delay or start distance means
 * recomputing them.
 */
#include <gtest/gtest.h>

#include "HumanoidFixture.h"
#include "platform/anim/Animator.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAnimationController.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/flow/Player.h"
#include "game/hud/HeadshootCounter.h"
#include "support/TestEngine.h"

using namespace engine;
using game::BodyPartType;
using game::Enemy;

namespace {

// A player at the origin and one humanoid enemy walking at it along -Z.
struct Arena {
    // Declared first, so the engine exists before the constructor body creates objects in it and
    // outlives the members below.
    testing_support::TestEngine test;
    game::Player* player = nullptr;
    GameObject* object = nullptr;
    Enemy* enemy = nullptr;
    AnimatorController controller;
    Animator* animator = nullptr;
    game::EnemyAnimationController* anim = nullptr;
    std::unique_ptr<testing_support::Humanoid> body;
    // Counts OnAtack events, which mark the start of an attack; the damage shows up separately in
    // the player's health.
    int attacksShown = 0;

    explicit Arena(float startZ, float speed = 2.0f)
    {
        GameObject& playerObject = test.engine.CreateObject("Player");
        player = &playerObject.AddComponent<game::Player>();
        player->CurentHealth = 1000.0f;
        test.engine.CreateObject("Tally").AddComponent<game::InGameMoneyHelper>();
        test.engine.CreateObject("Counter").AddComponent<game::HeadshootCounter>();
        object = &test.engine.CreateObject("Enemy");
        object->GetTransform().SetPosition({0.0f, 0.0f, startZ});
        body = std::make_unique<testing_support::Humanoid>(test.engine, object);
        controller.Parameters = {{"Move", ParameterKind::Bool, 0.0f}, {"Atack", ParameterKind::Trigger, 0.0f},
                                 {"AtackType", ParameterKind::Float, 0.0f}, {"Win", ParameterKind::Trigger, 0.0f}};
        animator = &object->AddComponent<Animator>();
        animator->Controller = &controller;
        anim = &object->AddComponent<game::EnemyAnimationController>();
        anim->anim = animator;
        // The listener captures this, so an Arena has to stay at the address where it was built.
        anim->OnAtack.AddListener([this] { ++attacksShown; });
        enemy = &object->AddComponent<Enemy>();
        enemy->Parts = body->set;
        enemy->animcontrol = anim;
        enemy->MoveSpeed = speed;
        enemy->AtackDelay = 2.0f;
        // The first frame runs after the wiring, so the components begin with their fields filled
        // in.
        test.Frames(1);
    }

    float Z() const { return object->GetTransform().Position().z; }
};

}

TEST(EnemyBehaviour, StaysIdleUntilItsArenaActivatesIt)
{
    Arena arena(10.0f);
    arena.test.Seconds(2.0);
    // At 2 m/s an awake enemy would have covered 4 m in these two seconds.
    EXPECT_FLOAT_EQ(arena.Z(), 10.0f);

    arena.enemy->IsOnThisArena();
    arena.test.Seconds(1.0);
    // One second at 2 m/s takes it from 10 to 8; the tolerance equals 0.025 s of walking.
    EXPECT_NEAR(arena.Z(), 8.0f, 0.05f);
    EXPECT_TRUE(arena.animator->GetBool("Move"));
    // It faces the player while it walks.
    EXPECT_NEAR(arena.object->GetTransform().Forward().z, -1.0f, 1e-4f);
}

TEST(EnemyBehaviour, AttacksAtItsDelayAndEachBlowLandsAfterTheWindUp)
{
    Arena arena(3.5f, 1.0f);
    arena.enemy->IsOnThisArena();

    // 0.5 m to walk at 1 m/s, then the first attack at once, its blow 0.8 s later.
    arena.test.Seconds(0.6);
    // It has to get strictly below 3 m, because at exactly 3 m it does not attack.
    EXPECT_LT(arena.Z(), 3.0f);
    EXPECT_EQ(arena.attacksShown, 1);
    EXPECT_FLOAT_EQ(arena.player->CurentHealth, 1000.0f);
    const float stoppedAt = arena.Z();
    // The clock is now at 1.45 s and the blow was due at about 1.3 s, so one hit of 100 has
    // landed.
    arena.test.Seconds(0.85);
    EXPECT_FLOAT_EQ(arena.player->CurentHealth, 900.0f);
    EXPECT_FLOAT_EQ(arena.Z(), stoppedAt);

    // Attacks start 2 s apart, at about 0.5, 2.5 and 4.5 s. The checks fall at 2.45, 2.75 and 4.75
    // s, so the third attack is shown while its blow is still pending and the player has lost 200,
    // not 300.
    arena.test.Seconds(1.0);
    EXPECT_EQ(arena.attacksShown, 1);
    arena.test.Seconds(0.3);
    EXPECT_EQ(arena.attacksShown, 2);
    arena.test.Seconds(2.0);
    EXPECT_EQ(arena.attacksShown, 3);
    EXPECT_FLOAT_EQ(arena.player->CurentHealth, 800.0f);
}

TEST(EnemyBehaviour, AtExactlyItsRangeItNeitherWalksNorAttacks)
{
    Arena arena(3.0f);
    arena.enemy->IsOnThisArena();
    arena.test.Seconds(3.0);
    EXPECT_FLOAT_EQ(arena.Z(), 3.0f);
    EXPECT_EQ(arena.attacksShown, 0);
    EXPECT_FLOAT_EQ(arena.player->CurentHealth, 1000.0f);
}

TEST(EnemyBehaviour, KilledDuringTheWindUpDoesNoDamageAndPaysItsPrice)
{
    Arena arena(2.0f);
    arena.enemy->MoneyPrice = 7;
    // Turns false once the object is destroyed, which lets the test see the removal without
    // touching a dead object.
    Ref<GameObject> handle = arena.object;
    arena.enemy->IsOnThisArena();
    // It starts within range, so the attack begins at once; at 0.5 s the blow due at 0.8 s is
    // still to come.
    arena.test.Seconds(0.5);
    EXPECT_EQ(arena.attacksShown, 1);

    arena.body->Burst(BodyPartType::Head);
    EXPECT_FALSE(arena.enemy->Alive);
    EXPECT_EQ(game::InGameMoneyHelper::CurentKilledEnemy(), 1);
    EXPECT_EQ(game::InGameMoneyHelper::CurentEarnedMoney(), 7);
    // A head burst through DeadPart(false) is an ordinary kill and leaves this counter alone.
    EXPECT_EQ(game::HeadshootCounter::CurentHeadshoot(), 0);

    arena.test.Seconds(1.0);
    EXPECT_FLOAT_EQ(arena.player->CurentHealth, 1000.0f);
    EXPECT_TRUE(handle);
    // The body is still there 1 s after the death and gone by 2.1 s; its removal must not count as
    // a second kill.
    arena.test.Seconds(1.1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(game::InGameMoneyHelper::CurentKilledEnemy(), 1);
}

TEST(EnemyBehaviour, WithoutItsPelvisItHurtsWithoutShowingTheAttack)
{
    Arena arena(2.0f);
    arena.body->Burst(BodyPartType::Taze);
    arena.enemy->IsOnThisArena();
    arena.test.Seconds(1.0);
    EXPECT_EQ(arena.attacksShown, 0);
    EXPECT_FLOAT_EQ(arena.player->CurentHealth, 900.0f);
}

TEST(EnemyBehaviour, WinsAndStopsWhenThePlayerDies)
{
    Arena arena(2.0f);
    GameObject& idleObject = arena.test.engine.CreateObject("Idle");
    idleObject.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    Enemy& idle = idleObject.AddComponent<Enemy>();
    idle.MoveSpeed = 2.0f;
    arena.player->CurentHealth = 150.0f;
    arena.enemy->IsOnThisArena();

    // The blows fall at about 0.8 and 2.8 s, so both fit in.
    arena.test.Seconds(3.0);  // two blows: 150 → 50 → dead

    EXPECT_FALSE(arena.player->IsAlive);
    EXPECT_EQ(arena.player->LastHitBy.Get(), &arena.object->GetTransform()) << "the killer is known";
    // The two flags differ: winning clears isAlive, while Alive stays true because the enemy was
    // not killed.
    EXPECT_FALSE(arena.enemy->isAlive);
    EXPECT_TRUE(arena.enemy->Alive);
    EXPECT_TRUE(idle.isAlive);
    EXPECT_FALSE(idle.NeedMove);
    EXPECT_FLOAT_EQ(idleObject.GetTransform().Position().z, 20.0f);

    // A won enemy no longer dies by bursts.
    arena.body->Burst(BodyPartType::Head);
    EXPECT_EQ(game::InGameMoneyHelper::CurentKilledEnemy(), 0);
}

TEST(EnemyBehaviour, OutsideDamageKillsAtOnceAsABonus)
{
    Arena arena(10.0f);
    int bonuses = 0;
    game::HeadshootCounter::WasBonusNumberChanged().Add([&](int, glm::vec3) { ++bonuses; });

    // A slight hit and one far above a part's 100 health, with no time passing, must add up to one
    // kill and one bonus.
    arena.body->zones[BodyPartType::LHand]->DamageSimple(1.0f);
    arena.body->zones[BodyPartType::Head]->DamageSimple(1000.0f);

    EXPECT_FALSE(arena.enemy->Alive);
    EXPECT_EQ(bonuses, 1);
    EXPECT_EQ(game::HeadshootCounter::CurentHeadshoot(), 1);
    EXPECT_EQ(game::InGameMoneyHelper::CurentKilledEnemy(), 1);
}

TEST(EnemyBehaviour, ABurstCausedFromOutsideIsABonusKill)
{
    Arena arena(10.0f);
    // The argument true makes the burst count as a bonus; Burst in the fixture passes false.
    arena.body->parts[BodyPartType::Body]->DeadPart(true);
    EXPECT_FALSE(arena.enemy->Alive);
    EXPECT_EQ(game::HeadshootCounter::CurentHeadshoot(), 1);
}

TEST(EnemyBehaviour, SwallowedEnemyIsOneBonusKill)
{
    Arena swallowed(10.0f);
    swallowed.enemy->DeadBySoska();
    // The repeated call must add neither a kill nor a bonus.
    swallowed.enemy->DeadBySoska();
    EXPECT_EQ(game::HeadshootCounter::CurentHeadshoot(), 1);
    EXPECT_EQ(game::InGameMoneyHelper::CurentKilledEnemy(), 1);
}
