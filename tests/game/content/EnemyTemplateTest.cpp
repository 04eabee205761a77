/*
 * Runs the enemy templates through a simulated shooting scene and checks how they are wired, how
 * they die and how they attack. Place puts an enemy at a given distance along z, ScreenPointOf
 * finds where to tap to hit a chosen part, and ThrowFrom sends the dart there. The tests then let
 * simulated time pass in steps and look at the state between them, so the waits are part of what
 * is tested: changing a template's delays can move an event to the other side of a check.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/DamagiablePart.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartController.h"
#include "game/enemies/EnemyPartControllerTnt.h"
#include "game/flow/Player.h"
#include "game/hud/HeadshootCounter.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "game/shooting/ShootingScene.h"

using namespace game;
using shooting_test::Scene;

namespace {

// An enemy of a shipped template standing in front of the shooter's camera, facing it.
Enemy& Place(Scene& scene, const std::string& key, float distance)
{
    // Placed through its parent, as a level places it, so its bones are made where it stands.
    engine::GameObject& spot = scene.engine.CreateObject("Spot");
    spot.GetTransform().SetPosition({0.0f, 0.0f, distance});
    engine::GameObject* enemy = scene.assets->Instantiate(key, &spot.GetTransform());
    // Lets the new enemy go through its first frames before a test reads its parts.
    scene.Frames(2);
    return *enemy->GetComponent<Enemy>();
}

CharacterPartController& HeadOf(Enemy& enemy) { return *enemy.Parts->Head; }

// Where a finger has to go to touch a part: its hit zone's centre seen through the camera.
glm::vec2 ScreenPointOf(Scene& scene, const CharacterPartController& part)
{
    // The first zone can stand for the whole part, since the wiring test below requires exactly
    // one zone per part.
    const glm::vec3 at = part.Parts.front()->GetTransform().Position();
    const glm::vec3 screen = scene.camera->WorldToScreenPoint(at);
    return {screen.x, screen.y};
}

// The text goes under an object with both a RectTransform and a Canvas, so the interface walk has
// a rectangle to lay it out against.
void AddFeedbackText(Scene& scene)
{
    engine::GameObject& canvas = scene.engine.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    scene.assets->Instantiate("hud/FeedbackText", &canvas.GetTransform());
}

}

// The parameter is the asset key of the template to place.
class EnemyTemplates : public ::testing::TestWithParam<const char*> {};

TEST_P(EnemyTemplates, StandOnTheirBonesWithEveryPartWired)
{
    Scene scene;
    Enemy& enemy = Place(scene, GetParam(), 6.0f);
    // Gives a ragdoll that fails to hold its pose a second to sag before the head's height is read
    // at the end. That limit grows with the enemy: at scale 2 the head must be above 3.
    scene.Seconds(1.0);
    ASSERT_TRUE(enemy.Parts);
    auto* ragdoll = enemy.GetComponent<engine::Ragdoll>();
    ASSERT_TRUE(ragdoll);
    EXPECT_EQ(ragdoll->Muscles.size(), 9u);
    const auto parts = enemy.Object().GetComponentsInChildren<CharacterPartController>();
    EXPECT_EQ(parts.size(), 9u);
    for (const CharacterPartController* part : parts) {
        // An assertion that stops the test, because the next lines take the front of this list.
        ASSERT_EQ(part->Parts.size(), 1u);
        EXPECT_EQ(part->Parts.front()->chars.Get(), part) << "zone points back to its part";
        EXPECT_EQ(part->Parts.front()->Object().Layer(), engine::Physics::NameToLayer("NoCollision"));
        const auto* renderer = part->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_GE(renderer->BlendShapeCount(), 1) << "a swelling shape";
        EXPECT_TRUE(part->VisualEfect);
        EXPECT_TRUE(part->enemy) << "the part knows its set";
    }
    // Pinned to the pose: the head stays up where the animation holds it.
    EXPECT_GT(HeadOf(enemy).GetTransform().Position().y, 1.5f * enemy.GetTransform().LocalScale().y);
}

// Drops the eight characters of "enemies/", so "enemies/Grunt" is listed as Grunt; test names may
// not contain a slash.
INSTANTIATE_TEST_SUITE_P(Shipped, EnemyTemplates, ::testing::Values("enemies/Grunt", "enemies/Brute", "enemies/Bomber"),
                         [](const auto& info) { return std::string(info.param).substr(8); });

TEST(EnemyTemplate, ATappedDartBurstsTheHeadAndTheEnemyDiesAsAHeadshot)
{
    Scene scene;
    AddFeedbackText(scene);
    Enemy& enemy = Place(scene, "enemies/Grunt", 6.0f);
    CharacterPartController& head = HeadOf(enemy);
    // The counter is reached through a static call and not through the scene, so it is zeroed to
    // make the later 1 stand for this dart alone.
    HeadshootCounter::CurentHeadshoot() = 0;
    int kills = 0;
    enemy.WasKilled.AddListener([&kills] { ++kills; });

    Bulet* dart = scene.ThrowFrom(ScreenPointOf(scene, head));
    ASSERT_TRUE(dart);
    // Half a second is enough for the dart to land and be counted, but short of the burst, so the
    // head and the set must still be alive.
    scene.Seconds(0.5);
    EXPECT_EQ(dart->GetTransform().Parent(), &head.Parts.front()->GetTransform()) << "stuck in the head";
    EXPECT_EQ(HeadshootCounter::CurentHeadshoot(), 1) << "counted when injected";
    EXPECT_TRUE(head.IsAlive);
    EXPECT_TRUE(enemy.Parts->Alive);

    // Now 2.5 seconds after the throw. The kill count must be exactly 1, which also catches a
    // death that is announced twice.
    scene.Seconds(2.0);
    EXPECT_FALSE(head.IsAlive) << "burst after the delay and the glide";
    EXPECT_FALSE(enemy.Parts->Alive);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(enemy.isAlive);
    EXPECT_FALSE(enemy.Parts->anim->Enabled()) << "the animation stops at death";
    EXPECT_FALSE(enemy.GetComponent<engine::Ragdoll>()->IsAlive()) << "gone limp";
}

TEST(EnemyTemplate, ADartInAnArmSwellsAndTintsItButTheEnemyLivesOn)
{
    Scene scene;
    Enemy& enemy = Place(scene, "enemies/Grunt", 6.0f);
    // The cast is unchecked and relies on the Grunt carrying an EnemyPartController, the type that
    // names the single limbs.
    auto& set = static_cast<EnemyPartController&>(*enemy.Parts);
    CharacterPartController& arm = *set.RHand;
    ASSERT_TRUE(scene.ThrowFrom(ScreenPointOf(scene, arm)));
    // Stops while the arm is still swelling: shape weight and tint must have moved by now, while
    // the burst is only checked 2 seconds later.
    scene.Seconds(1.3);
    auto* renderer = arm.GetComponent<engine::MeshRenderer>();
    EXPECT_GT(renderer->GetBlendShapeWeight(0), 10.0f);
    EXPECT_GT(renderer->GetMaterial(0)->GetFloat("_Change"), 0.1f);
    scene.Seconds(2.0);
    EXPECT_FALSE(arm.IsAlive);
    EXPECT_FALSE(set.RForeArm->IsAlive) << "the forearm goes with its upper arm";
    EXPECT_TRUE(set.Alive) << "a forearm and both legs remain";
}

TEST(EnemyTemplate, TheBomberGoesUpWhicheverPartBursts)
{
    Scene scene;
    Enemy& enemy = Place(scene, "enemies/Bomber", 6.0f);
    auto& set = static_cast<EnemyPartControllerTnt&>(*enemy.Parts);
    // Asserted before back() is called, which needs a list that is not empty.
    ASSERT_EQ(set.Parts.size(), 9u);
    CharacterPartController& leg = *set.Parts.back();
    ASSERT_TRUE(scene.ThrowFrom(ScreenPointOf(scene, leg)));
    // A short wait on purpose: the Grunt's arm above is still being watched as it swells at 1.3
    // seconds, while here the whole enemy must be gone by 1.2.
    scene.Seconds(1.2);
    EXPECT_FALSE(leg.IsAlive) << "its parts give way a tenth of a second after the hit";
    EXPECT_FALSE(set.Alive);
    EXPECT_FALSE(enemy.isAlive);
    const auto* blast = enemy.GetTransform().Find("Bones/Chest/Look/Dynamite/Blast");
    ASSERT_TRUE(blast);
    EXPECT_TRUE(blast->Owner().ActiveInHierarchy()) << "the dynamite blows";
}

TEST(EnemyTemplate, AnEnemyThatReachesThePlayerHurtsItAndWinsWhenItDies)
{
    Scene scene(false);
    engine::GameObject& rider = scene.engine.CreateObject("Player");
    Player& player = rider.AddComponent<Player>();
    player.CurentHealth = 200.0f;
    scene.Frames(1);
    Enemy& enemy = Place(scene, "enemies/Grunt", 9.0f);
    // Only this test makes this call; the others throw at the enemy where Place left it.
    enemy.IsOnThisArena();
    // From 9 the enemy must come closer than 6 in this time, yet not near enough to hit, as the
    // health has to be untouched.
    scene.Seconds(3.0);
    EXPECT_LT(enemy.GetTransform().Position().z, 6.0f) << "walks at the rider";
    EXPECT_FLOAT_EQ(player.CurentHealth, 200.0f);

    scene.Seconds(3.0);
    EXPECT_LT(player.CurentHealth, 200.0f) << "in range it hits";
    // The z position serves as the distance, because Place uses the z axis and the test never
    // moves the rider.
    EXPECT_GE(enemy.GetTransform().Position().z, enemy.ShootDistance - 0.1f) << "and stops at its range";

    scene.Seconds(10.0);
    EXPECT_FALSE(player.IsAlive);
    // isAlive and Alive are separate flags: winning clears the first and must leave the second
    // set.
    EXPECT_FALSE(enemy.isAlive) << "stands still";
    EXPECT_TRUE(enemy.Alive) << "not killed";
    EXPECT_EQ(enemy.GetComponent<engine::Animator>()->CurrentState(), "Win");
}
