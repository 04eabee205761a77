/*
 * Follows damage through a body part, from the hit to the delayed loss of health, the gradual
 * swelling and the burst. A part holds two healths: CurentHp drops in one go after a delay, and
 * CurentViusalHp then glides towards it and drives the swelling and the tint. The burst depends on
 * the gliding value, so it comes later than the loss. SwellingPart tests this on a single part,
 * while the dart test uses a whole Humanoid to cover the way in through a hit zone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/CharacterPartControllerTNT.h"
#include "game/enemies/EnemyPartVisualInflare.h"
#include "game/enemies/SimpleSetter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "HumanoidFixture.h"
#include "game/hud/FeedbackText.h"
#include "game/hud/HeadshootCounter.h"
#include "game/shooting/Bulet.h"
#include "support/TestEngine.h"

using namespace engine;
using game::BodyPartType;
using game::CharacterPartController;

namespace {

// One swelling, tinting body part on its own.
template <class PartType = CharacterPartController>
struct SwellingPart {
    testing_support::TestEngine test;
    std::shared_ptr<Material> skin = Material::Create();
    PartType* part = nullptr;
    MeshRenderer* renderer = nullptr;
    game::EnemyPartVisualInflare* visual = nullptr;
    game::SimpleSetter* tint = nullptr;
    int bursts = 0;

    SwellingPart()
    {
        GameObject& object = test.engine.CreateObject("Arm");
        renderer = &object.AddComponent<MeshRenderer>();
        renderer->SetMesh(Primitives::Find("Humanoid/Arm"));
        renderer->SetSharedMaterial(0, Ref<Material>(skin.get()));
        visual = &object.AddComponent<game::EnemyPartVisualInflare>();
        tint = &object.AddComponent<game::SimpleSetter>();
        part = &object.AddComponent<PartType>();
        part->VisualEfect = visual;
        part->WillDied.AddListener([this] { ++bursts; });
        test.Frames(1);
    }

    // DelayDayDamage yields a sequence that the part itself has to run, so calling this changes no
    // health until time is advanced.
    void Inject(float damage) { part->StartSequence(part->DelayDayDamage(damage)); }
};

}

TEST(PartDamage, HealthDropsOneSecondAfterTheHitThenTheVisualGlidesAtItsSpeed)
{
    SwellingPart<> arm;
    arm.Inject(100.0f);

    arm.test.Seconds(0.95);
    EXPECT_FLOAT_EQ(arm.part->CurentHp, 100.0f);
    EXPECT_FLOAT_EQ(arm.part->CurentViusalHp, 100.0f);
    EXPECT_FALSE(arm.part->WasHit());
    EXPECT_FLOAT_EQ(arm.renderer->GetBlendShapeWeight(0), 0.0f);

    // At 1.05 s the one-second delay is over and the true health falls by the full 100 in one go.
    arm.test.Seconds(0.1);
    EXPECT_FLOAT_EQ(arm.part->CurentHp, 0.0f);
    EXPECT_TRUE(arm.part->WasHit());

    // Each 0.02 s step closes 4 % of the gap: after n steps the visual health is 100 × 0.96^n.
    const std::int64_t stepsBefore = Time::FixedStepCount();
    arm.test.Seconds(1.0);
    const double steps = static_cast<double>(Time::FixedStepCount() - stepsBefore);
    const float visual = arm.part->CurentViusalHp;
    // Solves visual = 100 × 0.96^n for n. After 50 steps the visual health would be about 13,
    // which gives back n = 50; a result that is not a whole number would mean another glide rate.
    const double glided = std::log(visual / 100.0) / std::log(0.96);
    EXPECT_NEAR(glided, std::round(glided), 1e-3);
    EXPECT_GE(glided, steps - 0.5);
    // Steps taken between the drop at about 1.0 s and the start of the count at 1.05 s are missing
    // from steps, so a few extra are allowed.
    EXPECT_LE(glided, steps + 5.5);

    // The swelling and the tint show the lost fraction of the visual health.
    EXPECT_NEAR(arm.visual->NeededValueInflare, 100.0f - visual, 1e-3f);
    // The shown weight may trail its goal by up to 4 points; the tint runs from 0 to 1, so the
    // same slack is 0.04 there.
    EXPECT_NEAR(arm.renderer->GetBlendShapeWeight(0), 100.0f - visual, 4.0f);
    EXPECT_NEAR(arm.tint->mat->GetFloat("_Change"), (100.0f - visual) / 100.0f, 0.04f);
    EXPECT_GT(arm.renderer->GetBlendShapeWeight(0), 80.0f);

    // True health left at exactly zero keeps swelling but never bursts by itself.
    arm.test.Seconds(3.0);
    // Closing 4 % of the remaining gap brings the visual health ever nearer to zero without
    // crossing it.
    EXPECT_TRUE(arm.part->IsAlive);
    EXPECT_EQ(arm.bursts, 0);
}

TEST(PartDamage, DamageBeyondTheHealthBurstsAfterTheGlide)
{
    SwellingPart<> arm;
    // Takes the true health to -50, so the glide aims below zero and has to cross it.
    arm.Inject(150.0f);
    arm.test.Seconds(1.0);
    EXPECT_TRUE(arm.part->IsAlive);

    // 100 − 150 × (1 − 0.96^n) reaches zero at the 27th step after the health drops.
    arm.test.Seconds(0.5);
    // 0.96^26 is about 0.346 and 0.96^27 about 0.332, so a third is passed at step 27, some 0.54 s
    // after the drop. The part therefore lives at 1.5 s and has burst by 1.7 s.
    EXPECT_TRUE(arm.part->IsAlive);
    arm.test.Seconds(0.2);
    EXPECT_FALSE(arm.part->IsAlive);
    EXPECT_EQ(arm.bursts, 1);
    EXPECT_GE(arm.renderer->GetBlendShapeWeight(0), 99.0f);

    // A burst part ignores everything after.
    const float visual = arm.part->CurentViusalHp;
    arm.test.Seconds(1.0);
    EXPECT_FLOAT_EQ(arm.part->CurentViusalHp, visual);
    arm.part->DeadPart(false);
    EXPECT_EQ(arm.bursts, 1);
}

TEST(PartDamage, EachInjectionSubtractsAfterItsOwnDelay)
{
    SwellingPart<> arm;
    arm.Inject(30.0f);
    arm.test.Seconds(0.5);
    arm.Inject(30.0f);

    // At 1.1 s the first 30 has landed and the second is due at 1.5 s; a shared or restarted timer
    // would give another value here.
    arm.test.Seconds(0.6);
    EXPECT_FLOAT_EQ(arm.part->CurentHp, 70.0f);
    arm.test.Seconds(0.5);
    EXPECT_FLOAT_EQ(arm.part->CurentHp, 40.0f);
}

TEST(PartDamage, TheDynamitePartLosesHealthAfterATenthOfASecond)
{
    SwellingPart<game::CharacterPartControllerTNT> bomb;
    bomb.Inject(40.0f);
    // The checks at 0.05 and 0.15 s lie on both sides of the 0.1 s delay.
    bomb.test.Seconds(0.05);
    EXPECT_FLOAT_EQ(bomb.part->CurentHp, 100.0f);
    bomb.test.Seconds(0.1);
    EXPECT_FLOAT_EQ(bomb.part->CurentHp, 60.0f);
}

TEST(PartDamage, APartWithoutHealthReadsAsFullyLostInsteadOfDividingByZero)
{
    SwellingPart<> arm;
    arm.part->MaxHp = 0.0f;
    arm.part->CurentHp = -10.0f;
    arm.part->CurentViusalHp = 0.5f;
    // Zero damage still starts the sequence. From 0.5 the glide towards -10 gives 0.08 and then
    // about -0.32, so the part bursts on the second step, well within 1.2 s.
    arm.Inject(0.0f);
    arm.test.Seconds(1.2);
    EXPECT_FALSE(arm.part->IsAlive);
    EXPECT_FLOAT_EQ(arm.visual->NeededValueInflare, 100.0f);
}

TEST(PartDamage, ADartSticksInTheZoneCountsAHeadshotAndHurtsOneSecondLater)
{
    testing_support::TestEngine test;
    test.engine.CreateObject("Feedback").AddComponent<game::FeedbackText>();
    testing_support::Humanoid enemy(test.engine);
    GameObject& dartObject = test.engine.CreateObject("Dart");
    auto& dart = dartObject.AddComponent<game::Bulet>();
    dart.Damage = 60.0f;
    int injected = 0;
    enemy.parts[BodyPartType::Head]->OnDamaged.AddListener([&] { ++injected; });
    test.Frames(2);

    game::DamagiablePart& zone = *enemy.zones[BodyPartType::Head];
    zone.Damage(dart, {0.0f, 0.0f, -20.0f}, {0.0f, 1.7f, 0.0f});

    // The event, the attachment to the zone and the headshot count all come at the moment of the
    // hit; the loss of 60 health waits its second.
    EXPECT_EQ(injected, 1);
    EXPECT_EQ(dartObject.GetTransform().Parent(), &zone.GetTransform());
    EXPECT_EQ(game::HeadshootCounter::CurentHeadshoot(), 1);
    test.Seconds(0.9);
    EXPECT_FLOAT_EQ(enemy.parts[BodyPartType::Head]->CurentHp, 100.0f);
    test.Seconds(0.2);
    EXPECT_FLOAT_EQ(enemy.parts[BodyPartType::Head]->CurentHp, 40.0f);

    // A limb is no headshot; a burst part takes no dart.
    enemy.zones[BodyPartType::LHand]->Damage(dart, {}, {});
    EXPECT_EQ(game::HeadshootCounter::CurentHeadshoot(), 1);
    enemy.Burst(BodyPartType::RHand);
    GameObject& second = test.engine.CreateObject("Dart2");
    auto& late = second.AddComponent<game::Bulet>();
    // Calls the part directly, past the zone, so it is the part's own check that has to turn the
    // dart away and leave it without a parent.
    enemy.parts[BodyPartType::RHand]->WasDamaged(late, *enemy.zones[BodyPartType::RHand]);
    EXPECT_EQ(second.GetTransform().Parent(), nullptr);
}
