/*
 * Checks the hazards that hurt the player, the enemies or a hostage: enemy rockets and their
 * launcher, shields, the jet and the spikes. Free helpers set up a rider at the origin, a rocket,
 * or an enemy walking across a trap, and the Hostage fixture adds a game manager whose losses are
 * counted. The tests cause a hit, a blast or a death and advance simulated time before they read
 * the result. Ref handles show whether an object was destroyed, and listeners count events that
 * must not repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "HazardScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/Player.h"
#include "game/hazards/Armor.h"
#include "game/hazards/DuicaDamage.h"
#include "game/hazards/EnemyRpg.h"
#include "game/hazards/PturBullet.h"
#include "game/hazards/SaveMeDamage.h"
#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/hazards/Blast.h"
#include "game/persistence/GamePrefs.h"
#include "game/route/MovingController.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// The player and its rig at the origin, facing +z.
game::Player& HazardRider(hazard_test::Scene& scene)
{
    GameObject& rig = scene.engine.CreateObject("Rig");
    rig.AddComponent<game::MovingController>();
    return rig.AddComponent<game::Player>();
}

game::PturBullet& HazardRocket(hazard_test::Scene& scene, const glm::vec3& at)
{
    game::PturBullet& rocket = scene.Place<game::PturBullet>("props/EnemyRocket", at);
    // At 0.5 the corkscrew part of the flight lasts two seconds, which the 1.9 s and 2.5 s checks
    // of the arrival test depend on.
    rocket.MoveSpeed = 0.5f;
    return rocket;
}

}

TEST(EnemyRocket, ArrivesAfterItsFlightTimeAndHurtsThePlayer)
{
    hazard_test::Scene scene;
    game::Player& player = HazardRider(scene);
    // Read from the player instead of written as a constant, so the checks depend only on the loss
    // and not on the starting health.
    const float health = player.CurentHealth;
    Ref<game::PturBullet> rocket(&HazardRocket(scene, {2, 1.5f, 20}));
    scene.Frames(2);
    rocket->Shoot();
    scene.Seconds(1.9);
    ASSERT_TRUE(rocket) << "the slide-out and two seconds of corkscrew are not over yet";
    EXPECT_EQ(player.CurentHealth, health);
    // Now 2.5 s after the shot: the rocket must have arrived, removed itself and taken exactly 60
    // health.
    scene.Seconds(0.6);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(player.CurentHealth, health - 60.0f);
}

TEST(EnemyRocket, ADartOrABlastDestroysItOnTheWayAndAShotDownPairGoesOffOnceEach)
{
    hazard_test::Scene scene;
    game::Player& player = HazardRider(scene);
    const float health = player.CurentHealth;
    // This rocket lies on the dart's line; the other two stand 10 m to the side and 0.8 m apart,
    // so the dart cannot disturb them but one's blast reaches its neighbour.
    Ref<game::PturBullet> byDart(&HazardRocket(scene, {0, 0, 6}));
    // Loaded or flying, any hit destroys it; a resting one makes the shot certain.
    Ref<game::PturBullet> first(&HazardRocket(scene, {10, 0, 10}));
    Ref<game::PturBullet> second(&HazardRocket(scene, {10.8f, 0, 10}));
    // Only the pair gets this flag; the rocket meant for the dart keeps whatever its template
    // sets.
    for (game::PturBullet* rocket : {first.Get(), second.Get()})
        rocket->DealDamageToIdamagiable = true;
    // Counts the deaths of the witness, not the explosions. The witness stands about 0.7 m from
    // both rockets, so two blasts reach it and one death is expected.
    int blasts = 0;
    auto& witness = scene.Enemy({10.4f, 0, 10.6f});
    witness.set->WasKilled.AddListener([&] { ++blasts; });
    scene.Frames(2);
    scene.Launch({0, 0, 0}, hazard_test::kAhead);
    scene.Frames(20);
    EXPECT_FALSE(byDart) << "shot down before it reached the player";

    first->DamageSimple(5.0f);
    // No frame has run since the hit, so the chain from the first rocket to the second must
    // complete inside the DamageSimple call.
    EXPECT_TRUE(first->GoneOff());
    EXPECT_TRUE(second->GoneOff()) << "its blast reached the other rocket, which went off too";
    // The rockets are marked as gone off at once, but their Refs are expected to be empty only
    // after the next frame.
    scene.Frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(scene.bonuses, 1);
    EXPECT_EQ(player.CurentHealth, health) << "no rocket arrived";
}

TEST(EnemyRocket, TheShootersDeathBlowsUpItsRocketInFlightOnce)
{
    hazard_test::Scene scene;
    HazardRider(scene);
    GameObject& shooter = scene.engine.CreateObject("Shooter");
    shooter.GetTransform().SetPosition({0, 0, 20});
    game::Enemy& enemy = shooter.AddComponent<game::Enemy>();
    // A child of the shooter, whose death has to reach a rocket that has already left the
    // launcher.
    game::EnemyRpg& launcher = scene.engine.CreateObject("Launcher", &shooter.GetTransform()).AddComponent<game::EnemyRpg>();
    launcher.ProjectilePrefab.Key = "props/EnemyRocket";
    launcher.InitPoint = &launcher.GetTransform();
    // Far longer than the half second or so that the test runs, so the rockets here come from the
    // direct PrepareNextBullet calls.
    launcher.Delay = 10.0f;
    scene.Frames(2);
    launcher.PrepareNextBullet();
    // Copied before the shot, because firing empties CurentPullet and the test still has to follow
    // the rocket.
    Ref<game::PturBullet> rocket = launcher.CurentPullet;
    ASSERT_TRUE(rocket);
    launcher.Shoot();
    launcher.Shoot();
    EXPECT_FALSE(launcher.CurentPullet) << "one rocket fired; the second call only schedules a reload";
    scene.Seconds(0.5);
    ASSERT_TRUE(rocket && rocket->IsFlying());
    enemy.Dead();
    EXPECT_TRUE(rocket->GoneOff());
    // Both are called on a rocket that has gone off but is not yet removed; neither may bring
    // trouble by setting it off again.
    rocket->DealDamage();
    rocket->DamageSimple(1.0f);
    scene.Frames(1);
    EXPECT_FALSE(rocket);
    launcher.PrepareNextBullet();
    Ref<game::PturBullet> next = launcher.CurentPullet;
    // Firing would empty CurentPullet, so finding the same value there afterwards shows that the
    // call was refused.
    launcher.Shoot();
    EXPECT_EQ(launcher.CurentPullet.Get(), next.Get()) << "a dead shooter fires no more";
}

// One row of the shield table: canBreak is the saved flag, byBlast chooses a blast or a dart as
// the hit, and broken is the expected outcome.
struct ShieldCase {
    const char* name;
    bool canBreak;
    bool byBlast;
    bool broken;
};

class Shields : public ::testing::TestWithParam<ShieldCase> {};

TEST_P(Shields, BreakOrStandByTheSavedFlag)
{
    hazard_test::Scene scene;
    // Saved before the shield is placed, so that the flag is already there when the shield sets
    // itself up; DestroyOnShoot is compared with it below.
    game::GamePrefs::SetCanDestroyShield(GetParam().canBreak);
    Ref<game::Armor> shield(&scene.Place<game::Armor>("props/Shield", {0, 0, 5}));
    // Taken while the shield still exists, since the pieces have to be checked after it is gone.
    Ref<GameObject> pieces = shield->EnablePart;
    scene.Frames(2);
    EXPECT_EQ(shield->DestroyOnShoot, GetParam().canBreak);
    if (GetParam().byBlast) {
        // One metre in front of the shield, well inside the blast's radius of 3.
        game::Blast::Explode({0, 0, 4}, {3.0f, 10.0f, true, 200.0f});
        scene.Seconds(0.2);
        EXPECT_TRUE(shield) << "a blast breaks a shield a moment later";
    } else {
        game::Bulet& dart = scene.Launch({0, 0, 0}, hazard_test::kAhead);
        scene.Frames(12);
        // A dart that had stuck would be parented to what it struck.
        EXPECT_EQ(dart.GetTransform().Parent(), nullptr) << "a shield does not hold the dart";
    }
    scene.Seconds(1.5);
    // Negating a Ref gives true when its object is gone. In the DartBreaks row the shield must be
    // gone and, by the check below, its pieces still present; in BlastBreaks both must be gone.
    EXPECT_EQ(!shield, GetParam().broken);
    if (GetParam().broken)
        EXPECT_EQ(!pieces, GetParam().byBlast) << "after a dart the pieces stay; after a blast they go";
}

INSTANTIATE_TEST_SUITE_P(Flags, Shields, ::testing::Values(
    ShieldCase{"DartBreaks", true, false, true}, ShieldCase{"BlastBreaks", true, true, true},
    ShieldCase{"DartBounces", false, false, false}, ShieldCase{"BlastLeavesIt", false, true, false}),
    [](const ::testing::TestParamInfo<ShieldCase>& info) { return info.param.name; });

// Losses of the level and deaths of the hostage are counted separately, so a test can tell which
// of the two happened, and whether either repeated.
class Hostage : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = &scene.engine.CreateObject("Game").AddComponent<game::GameManager>();
        manager->OnLose.AddListener([this] { ++losses; });
        hostage = &scene.Place<game::SaveMeDamage>("props/Hostage", {0, -1.0f, 6});
        hostage->OnDead.AddListener([this] { ++deaths; });
    }

    hazard_test::Scene scene;
    game::GameManager* manager = nullptr;
    // A plain pointer, although the tests still read the hostage after it has died: dying must not
    // destroy the object.
    game::SaveMeDamage* hostage = nullptr;
    int losses = 0;
    int deaths = 0;
};

TEST_F(Hostage, IsHittableOnlyOnceItsSetUpHasReachedTheColliderAndLosesTheLevelOnce)
{
    // It strikes in the first physics step and flies on (removed here, so it cannot touch twice).
    game::Bulet& early = scene.Launch({0, -0.2f, 5.4f}, hazard_test::kAhead);
    scene.Frames(1);
    scene.engine.Destroy(early.Object());
    scene.Frames(12);
    EXPECT_EQ(losses, 0) << "hit in its first frames: the struck collider was not a target yet";
    // Together with the frames above, this gives the hostage 23 frames before the shots that are
    // meant to count.
    scene.Frames(10);
    // Two darts fly side by side, 0.1 m apart, so a second hit follows closely on the first; the
    // level must still be lost only once.
    scene.Launch({0, 0.8f, 0}, hazard_test::kAhead);
    scene.Launch({0.1f, 0.8f, 0}, hazard_test::kAhead);
    scene.Frames(12);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(hostage->IsAlive());
    // A third source of damage, centred near a hostage that is already dead, must not raise the
    // event again.
    game::Blast::Explode({0, 0, 6}, {3.0f, 0.0f, true, 1000.0f});
    EXPECT_EQ(deaths, 1);
}

TEST_F(Hostage, AHitAfterTheLevelIsWonChangesNothing)
{
    scene.Frames(10);
    // The win comes before the launch; a shot along the same line kills the hostage and loses the
    // level in the test above.
    manager->Win();
    scene.Launch({0, 0.8f, 0}, hazard_test::kAhead);
    scene.Frames(12);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(hostage->IsAlive());
    EXPECT_TRUE(manager->HasWon());
}

TEST(Jet, PushesHarderNearerAndStaysFiniteAtItsNozzle)
{
    hazard_test::Scene scene;
    game::DuicaDamage& jet = scene.engine.CreateObject("Jet").AddComponent<game::DuicaDamage>();
    jet.Power = 10.0f;
    // The force is the power divided by the distance: 10 / 2 = 5 here and 10 / 5 = 2 below.
    EXPECT_FLOAT_EQ(jet.ForceAt(2.0f), 5.0f);
    EXPECT_FLOAT_EQ(jet.ForceAt(5.0f), 2.0f);
    // At distance zero a plain quotient would be infinite, so the force has to be limited there
    // while still exceeding its value at half a metre.
    EXPECT_TRUE(std::isfinite(jet.ForceAt(0.0f)));
    EXPECT_GT(jet.ForceAt(0.0f), jet.ForceAt(0.5f));
}

// A shipped Grunt set walking from 9 m towards the rider, across a trap of the shipped templates lying
// 6 m out on the ground in its way.
game::Enemy& HazardWalkerAcross(hazard_test::Scene& scene, const std::string& trapKey, GameObject*& trap)
{
    HazardRider(scene);
    // One metre thick and centred at -0.5, so its top is at height 0, where the trap and the
    // walker are placed.
    scene.Block("Ground", {0, -0.5f, 0}, {20, 1, 40});
    trap = scene.assets->Instantiate(trapKey);
    trap->GetTransform().SetPosition({0, 0, 6});
    GameObject& spot = scene.engine.CreateObject("Spot");
    spot.GetTransform().SetPosition({0, 0, 9});
    game::Enemy& enemy = *scene.assets->Instantiate("enemies/Grunt", &spot.GetTransform())->GetComponent<game::Enemy>();
    // At 1.5 m/s the three metres to the trap take about two seconds.
    enemy.MoveSpeed = 1.5f;
    scene.Frames(2);
    // Used as a command and not as a query: the walk is expected to follow from this call.
    enemy.IsOnThisArena();
    return enemy;
}

TEST(Jet, KillsAWalkingEnemyInItAsABonusAndThrowsItsBodyUp)
{
    hazard_test::Scene scene;
    GameObject* trap = nullptr;
    game::Enemy& enemy = HazardWalkerAcross(scene, "props/Jet", trap);
    trap->GetComponentInChildren<game::DuicaDamage>()->Enable();
    // Gives the enemy at most 360 frames and stops at its death, so the position read below is
    // where it died.
    for (int frame = 0; frame < 60 * 6 && enemy.isAlive; ++frame)
        scene.Frames(1);
    ASSERT_FALSE(enemy.isAlive) << "it walked through the jet and lived";
    EXPECT_EQ(scene.bonuses, 1);
    EXPECT_GT(enemy.GetTransform().Position().z, 5.0f) << "it died in the jet, not at the rider";
    // Keeps the peak over the next 60 frames, because a single reading could come before or after
    // the head's highest point.
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        scene.Frames(1);
        highest = std::max(highest, enemy.Parts->Head->GetTransform().Position().y);
    }
    EXPECT_GT(highest, 3.0f) << "the jet blows the limp body up its axis, well over a standing head";
}

// Spikes burst the parts that bump into them: the legs it walks over them with (and the pelvis they
// hang from), so the rest of it crawls on.
TEST(Spikes, BurstTheLegsOfAnEnemyWalkingOverThem)
{
    hazard_test::Scene scene;
    GameObject* trap = nullptr;
    game::Enemy& enemy = HazardWalkerAcross(scene, "props/Spikes", trap);
    // Four seconds at 1.5 m/s would cover 6 m, from 9 to 3, which leaves room for slower crawling
    // before the check against 5.
    scene.Seconds(4.0);
    // Collects the type of each part that is no longer alive, so the checks can ask both what
    // burst and what survived.
    std::set<game::BodyPartType> burst;
    for (const game::CharacterPartController* part : enemy.Object().GetComponentsInChildren<game::CharacterPartController>())
        if (!part->IsAlive)
            burst.insert(part->PartType);
    EXPECT_TRUE(burst.count(game::BodyPartType::LLeg) && burst.count(game::BodyPartType::RLeg));
    EXPECT_FALSE(burst.count(game::BodyPartType::Head) || burst.count(game::BodyPartType::Body)) << "only what touched the spikes";
    EXPECT_TRUE(enemy.isAlive);
    EXPECT_LT(enemy.GetTransform().Position().z, 5.0f) << "what is left of it goes on past the spikes";
}
