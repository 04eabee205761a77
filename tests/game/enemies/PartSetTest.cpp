/*
 * Checks when losing body parts kills an enemy, what bursts along with them and how the loss
 * changes its movement. Tests burst parts of a Humanoid and read the set's Alive flag and its
 * WasKilled count, since a death must be announced once however many parts follow. An ordinary
 * death leaves the other parts whole for a while, whereas a fast death bursts them at once. The
 * explosive sets are built by hand from a plain list of parts, and there one burst ends the whole
 * enemy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HumanoidFixture.h"
#include "platform/anim/Animator.h"
#include "game/enemies/CharacterPartControllerTNT.h"
#include "game/enemies/EnemyMovingAnimationController.h"
#include "game/enemies/EnemyPartControllerTnt.h"
#include "game/enemies/EnemyPartVisualBase.h"
#include "game/enemies/EnemyVisualMultipleInflare.h"
#include "support/TestEngine.h"

using namespace engine;
using game::BodyPartType;
using game::CharacterPartController;
using testing_support::Humanoid;

namespace {

// One row of the death rule: parts burst in the listed order, and whether that kills. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct DeathCase {
    std::string name;
    std::vector<BodyPartType> bursts;
    bool dies;
};

class PartSetDeath : public ::testing::TestWithParam<DeathCase> {};

}

TEST_P(PartSetDeath, DiesOnlyByItsRule)
{
    testing_support::TestEngine test;
    Humanoid enemy(test.engine);
    test.Frames(2);

    // No time passes between the bursts or before the checks, so the set has to decide during the
    // burst itself.
    for (BodyPartType type : GetParam().bursts)
        enemy.Burst(type);

    EXPECT_EQ(enemy.set->Alive, !GetParam().dies);
    EXPECT_EQ(enemy.kills, GetParam().dies ? 1 : 0);
}

// Head or body alone kills. Otherwise it takes a leg and both forearms, in either order; hands and
// pelvis add nothing, and a second leg does not stand in for a missing forearm.
INSTANTIATE_TEST_SUITE_P(Rules, PartSetDeath, ::testing::Values(
    DeathCase{"HeadBurst", {BodyPartType::Head}, true},
    DeathCase{"BodyBurst", {BodyPartType::Body}, true},
    DeathCase{"OneLegLives", {BodyPartType::LLeg}, false},
    DeathCase{"BothForearmsLive", {BodyPartType::LForeArm, BodyPartType::RForeArm}, false},
    DeathCase{"LegThenBothForearms", {BodyPartType::LLeg, BodyPartType::LForeArm, BodyPartType::RForeArm}, true},
    DeathCase{"ForearmsThenLeg", {BodyPartType::RForeArm, BodyPartType::LForeArm, BodyPartType::RLeg}, true},
    DeathCase{"LegAndOneForearm", {BodyPartType::RLeg, BodyPartType::LForeArm}, false},
    DeathCase{"HandsDoNotCount", {BodyPartType::LHand, BodyPartType::RHand, BodyPartType::Taze}, false},
    DeathCase{"BothLegsAndAForearmLeft", {BodyPartType::LLeg, BodyPartType::RLeg, BodyPartType::LForeArm}, false}),
    [](const ::testing::TestParamInfo<DeathCase>& info) { return info.param.name; });

TEST(PartSet, LosingBothLegsBurstsThePelvisButTheEnemyLives)
{
    testing_support::TestEngine test;
    Humanoid enemy(test.engine);
    test.Frames(2);

    enemy.Burst(BodyPartType::LLeg);
    // One leg is not enough to take the pelvis; the second one does it.
    EXPECT_TRUE(enemy.Lives(BodyPartType::Taze));
    enemy.Burst(BodyPartType::RLeg);

    EXPECT_FALSE(enemy.Lives(BodyPartType::Taze));
    EXPECT_FALSE(enemy.set->HaveTaze());
    EXPECT_FALSE(enemy.set->CanAtack());
    EXPECT_TRUE(enemy.set->Alive);
    // Each burst re-evaluates once: two legs and the pelvis they took with them.
    EXPECT_EQ(enemy.refreshes, 3);
}

TEST(PartSet, RemainingPartsBurstAfterTimeDeadAndDeathIsRaisedOnce)
{
    testing_support::TestEngine test;
    Humanoid enemy(test.engine);
    test.Frames(2);

    enemy.Burst(BodyPartType::Head);
    // The enemy is already dead, so neither call may announce it again, and the fast one may not
    // burst the remaining parts early.
    enemy.set->DeadCharacter();
    enemy.set->FastDeadCharacter();
    EXPECT_EQ(enemy.kills, 1);
    EXPECT_TRUE(enemy.Lives(BodyPartType::Body));

    // The remaining parts go 5 s after the death: 4.9 s is just before it and 5.1 s just after.
    test.Seconds(4.9);
    EXPECT_TRUE(enemy.Lives(BodyPartType::Body));
    test.Seconds(0.2);
    for (const auto& [type, part] : enemy.parts)
        EXPECT_FALSE(part->IsAlive) << static_cast<int>(type);
    EXPECT_EQ(enemy.kills, 1);
}

TEST(PartSet, FastDeathBurstsEverythingAtOnce)
{
    testing_support::TestEngine test;
    Humanoid enemy(test.engine);
    test.Frames(2);

    // Called on a living enemy, so it both announces the death and bursts all nine parts before
    // any time passes.
    enemy.set->FastDeadCharacter();

    EXPECT_EQ(enemy.kills, 1);
    for (const auto& [type, part] : enemy.parts)
        EXPECT_FALSE(part->IsAlive) << static_cast<int>(type);
}

TEST(PartSet, ConnectedPartsBurstTogetherEachOnce)
{
    testing_support::TestEngine test;
    Humanoid enemy(test.engine);
    CharacterPartController& body = *enemy.parts[BodyPartType::Body];
    CharacterPartController& pelvis = *enemy.parts[BodyPartType::Taze];
    body.ConnectedPartController = {&pelvis};
    // The two parts name each other, so a burst passed on comes back to its source. It ends there
    // because a part that has burst ignores a further DeadPart; without that rule the calls would
    // not stop.
    pelvis.ConnectedPartController = {&body};
    int bodyBursts = 0;
    int pelvisBursts = 0;
    body.WillDied.AddListener([&] { ++bodyBursts; });
    pelvis.WillDied.AddListener([&] { ++pelvisBursts; });
    test.Frames(2);

    body.DeadPart(false);
    body.DeadPart(false);

    EXPECT_EQ(bodyBursts, 1);
    EXPECT_EQ(pelvisBursts, 1);
    EXPECT_EQ(enemy.kills, 1);
}

TEST(MovementStyle, OneLegHopsThenNoPelvisCrawlsWithTheValueRisingToTwo)
{
    testing_support::TestEngine test;
    Humanoid enemy(test.engine);
    AnimatorController controller;
    controller.Parameters = {{"MoveType", ParameterKind::Float, 0.0f}};
    auto& animator = enemy.root->AddComponent<Animator>();
    animator.Controller = &controller;
    auto& moving = enemy.root->AddComponent<game::EnemyMovingAnimationController>();
    int crawls = 0;
    moving.OnGoCrowl.AddListener([&] { ++crawls; });
    test.Frames(2);

    enemy.Burst(BodyPartType::LLeg);
    // The hop takes effect within the burst, and the animator's value is already 1 with no frame
    // in between.
    EXPECT_EQ(moving.MoveType, game::CurentMoveType::Jump);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveType"), 1.0f);

    enemy.Burst(BodyPartType::RLeg);  // takes the pelvis with it
    EXPECT_EQ(moving.MoveType, game::CurentMoveType::Crowl);
    EXPECT_EQ(crawls, 1);
    test.Seconds(0.3);
    // The change to crawling is gradual: the value climbs from 1, is still short of 2 after 0.3 s,
    // and has to stop at exactly 2 without overshooting.
    EXPECT_GT(animator.GetFloat("MoveType"), 1.2f);
    EXPECT_LT(animator.GetFloat("MoveType"), 2.0f);
    test.Seconds(0.5);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveType"), 2.0f);

    enemy.Burst(BodyPartType::LHand);
    // An enemy that already crawls must not raise the event again, whether through a further burst
    // or a direct call.
    moving.SetCrowl();
    EXPECT_EQ(crawls, 1);
}

TEST(ExplosivePartSet, AnyBurstKillsAndPopsEverythingAtOnce)
{
    testing_support::TestEngine test;
    GameObject& root = test.engine.CreateObject("Bomber");
    auto& set = root.AddComponent<game::EnemyPartControllerTnt>();
    std::vector<game::EnemyPartVisualBase*> visuals;
    for (int i = 0; i < 3; ++i) {
        GameObject& object = test.engine.CreateObject("Part", &root.GetTransform());
        auto& part = object.AddComponent<game::CharacterPartControllerTNT>();
        GameObject& look = test.engine.CreateObject("Look", &object.GetTransform());
        // The visual sits on a child object, so hiding it leaves the part's own object untouched.
        part.VisualEfect = &look.AddComponent<game::EnemyPartVisualBase>();
        visuals.push_back(part.VisualEfect.Get());
        set.Parts.push_back(&part);
    }
    int kills = 0;
    set.WasKilled.AddListener([&] { ++kills; });
    test.Frames(2);
    EXPECT_FLOAT_EQ(set.Parts[1]->InflareSpeed(), 6.0f);
    EXPECT_FALSE(set.Parts[1]->enemy);

    set.Parts[2]->DeadPart(false);

    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(set.Alive);
    for (game::EnemyPartVisualBase* visual : visuals)
        EXPECT_FALSE(visual->Object().ActiveSelf());
    // The other parts lose their looks but do not burst themselves, so their own flag stays true
    // although the set is dead.
    EXPECT_TRUE(set.Parts[0]->IsAlive);
}

TEST(ExplosivePartSet, TheBurstingPartsMultipleSwellVisualPlaysItsDeathOnce)
{
    testing_support::TestEngine test;
    GameObject& root = test.engine.CreateObject("Bomber");
    auto& set = root.AddComponent<game::EnemyPartControllerTnt>();
    std::vector<int> deaths;
    for (int i = 0; i < 2; ++i) {
        GameObject& object = test.engine.CreateObject("Part", &root.GetTransform());
        auto& part = object.AddComponent<game::CharacterPartControllerTNT>();
        GameObject& look = test.engine.CreateObject("Look", &object.GetTransform());
        auto& visual = look.AddComponent<game::EnemyVisualMultipleInflare>();
        part.VisualEfect = &visual;
        set.Parts.push_back(&part);
        deaths.push_back(0);
        // Takes i by value, because the loop variable is gone when the event fires, and indexes
        // the vector at that moment, because push_back may move its elements.
        visual.WasDeaded.AddListener([&deaths, i] { ++deaths[static_cast<std::size_t>(i)]; });
    }
    test.Frames(2);
    set.Parts[0]->DeadPart(false);
    // The bursting part's visual belongs to the part and to the set's list alike, yet it must play
    // its death once, just like its neighbour's.
    EXPECT_EQ(deaths, (std::vector<int>{1, 1}));
}
