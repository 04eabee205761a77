/*
 * Checks how far an IK pull carries a hand towards a target, and what turns that pull on, limits
 * it and fades it. ArmScene poses a straight arm by a constant clip, so a hand away from its
 * resting place shows the pull at work, and Pulled turns that into a share from 0 to 1. The
 * switcher sets the pull and the sway from a stored flag; tests that choose the weight themselves
 * disable it before the first frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/enemies/EnemyDisableIKPossAB.h"
#include "game/enemies/IkTests.h"
#include "game/enemies/PointsBlendingAnimation.h"
#include "game/persistence/GamePrefs.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// An arm of two one-metre bones hanging from the shoulder, an IK component pulling its hand to a
// target, and a placard-like target that sways between two marks.
struct ArmScene {
    ArmScene()
    {
        controller->States = {{"Hang", "hang", 1, ""}};
        // The clip holds the arm straight down every frame, as an enemy's clips pose its bones.
        const engine::Curve still = engine::Curve::Constant(0.0f);
        controller->Clips = {{"hang", 1, true,
                              {{"Shoulder", engine::ChannelProperty::Rotation, still, still, still},
                               {"Shoulder/Elbow", engine::ChannelProperty::Rotation, still, still, still}},
                              {}}};
        engine::GameObject& body = test.engine.CreateObject("Body");
        engine::Transform& shoulder = test.engine.CreateObject("Shoulder", &body.GetTransform()).GetTransform();
        engine::Transform& elbow = test.engine.CreateObject("Elbow", &shoulder).GetTransform();
        hand = &test.engine.CreateObject("Hand", &elbow).GetTransform();
        elbow.SetLocalPosition({0, -1, 0});
        hand->SetLocalPosition({0, -1, 0});
        engine::Animator& animator = body.AddComponent<engine::Animator>();
        animator.Controller = controller.get();
        animator.LeftHand = {&shoulder, &elbow, hand};
        target = &test.engine.CreateObject("Target");
        // The target is about 1.34 m from the shoulder and the far mark about 1.67 m, both within
        // the arm's 2 m reach. Beyond that reach the hand could not arrive and Pulled would stay
        // below 1.
        target->GetTransform().SetPosition({1.2f, -0.6f, 0.0f});
        ik = &body.AddComponent<IkTests>();
        ik->leftHandObj = target;
        ik->leftHandPositionWeights = 1.0f;
        first = &test.engine.CreateObject("MarkA");
        last = &test.engine.CreateObject("MarkB");
        // The first mark lies where the target already stands, so the start of the sway causes no
        // jump.
        first->GetTransform().SetPosition({1.2f, -0.6f, 0.0f});
        last->GetTransform().SetPosition({1.2f, -0.6f, 1.0f});
        sway = &target->AddComponent<PointsBlendingAnimation>();
        sway->FirstPoint = first;
        sway->EndPoint = last;
        sway->RandomSpeedValue = 0.0f;
        sway->Curva = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        switcher = &body.AddComponent<EnemyDisableIKPossAB>();
        switcher->IksComponent = ik;
        switcher->animations = sway;
    }

    // Where the hand hangs with no pull.
    static glm::vec3 Rest() { return {0.0f, -2.0f, 0.0f}; }
    // The share of the way from the resting hand to the target that the pull took it.
    float Pulled() const
    {
        // Projects the hand's movement onto the line from rest to goal. With the goal at (1.2,
        // -0.6, 0) the line is (1.2, 1.4, 0); a hand at (0.6, -1.3, 0) gives 1.7 / 3.4 = 0.5.
        // Movement across the line does not show in the result.
        const glm::vec3 goal = target->GetTransform().Position();
        return glm::dot(hand->Position() - Rest(), goal - Rest()) / glm::dot(goal - Rest(), goal - Rest());
    }

    testing_support::TestEngine test;
    std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();
    engine::Transform* hand = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* first = nullptr;
    engine::GameObject* last = nullptr;
    IkTests* ik = nullptr;
    PointsBlendingAnimation* sway = nullptr;
    EnemyDisableIKPossAB* switcher = nullptr;
};

}

TEST(LimbIk, TheCachedFlagSwitchesThePullAndTheSwayOnOrOff)
{
    for (const bool flag : {true, false}) {
        ArmScene scene;
        // Set before the scene's first frame, after which the weight and CanPlay are expected to
        // reflect it.
        GamePrefs::SetCanMoveShield(flag);
        scene.test.Frames(1);
        EXPECT_EQ(scene.ik->GlobalWeight, flag ? 1.0f : 0.0f);
        EXPECT_EQ(scene.sway->CanPlay, flag);
        EXPECT_NEAR(scene.Pulled(), flag ? 1.0f : 0.0f, 1e-3f) << "flag " << flag;

        // Asked for in both cases: with the flag off the request must have no effect, and the
        // target stays at exactly zero.
        scene.sway->PlayAnimation();
        scene.test.Seconds(0.5);
        EXPECT_EQ(scene.sway->IsPlaying(), flag);
        const float along = scene.target->GetTransform().Position().z;
        if (flag) {
            EXPECT_GT(along, 0.1f) << "the target sways towards the second mark";
            EXPECT_NEAR(scene.hand->Position().z, along, 0.02f) << "and the hand follows it";
        } else {
            EXPECT_EQ(along, 0.0f);
        }
    }
}

TEST(LimbIk, EachLimbsWeightIsCappedByTheGlobalWeight)
{
    struct Case {
        float limb;
        float global;
        float pull;
    };
    // The effective pull is the smaller of the two weights: 0.6 under 1.0 stays 0.6, under 0.3 it
    // drops to 0.3, and a global 0 stops even a full limb weight.
    for (const Case& each : {Case{0.6f, 1.0f, 0.6f}, Case{0.6f, 0.3f, 0.3f}, Case{1.0f, 0.0f, 0.0f}}) {
        ArmScene scene;
        // Left enabled, the switcher would set the global weight from the flag and compete with
        // the value chosen below.
        scene.switcher->SetEnabled(false);
        scene.ik->leftHandPositionWeights = each.limb;
        scene.ik->GlobalWeight = each.global;
        scene.test.Frames(1);
        // The pull moves the hand's goal that share of the way; the arm then reaches it exactly.
        EXPECT_NEAR(scene.Pulled(), each.pull, 0.02f) << each.limb << " under " << each.global;
    }
}

TEST(LimbIk, FadesInByTwentiethsAndOutUntilItSwitchesItselfOff)
{
    ArmScene scene;
    scene.switcher->SetEnabled(false);
    scene.test.Frames(1);
    scene.ik->StartBlend();
    std::vector<float> written;
    for (int frame = 0; frame < 60; ++frame) {
        scene.test.Frames(1);
        // Records a weight when it differs from the last one, so the list counts steps, not
        // frames. The value after the first frame goes in whatever it is, so it must already be
        // the first step of 0.05.
        if (written.empty() || written.back() != scene.ik->GlobalWeight)
            written.push_back(scene.ik->GlobalWeight);
    }
    // Twenty steps of a float 0.05 pass 1 by a hair; the fade stops at the first value over 1.
    ASSERT_EQ(written.size(), 20u);
    EXPECT_NEAR(written.front(), 0.05f, 1e-5f);
    EXPECT_NEAR(written[1], 0.10f, 1e-5f);
    EXPECT_GT(written.back(), 1.0f);
    EXPECT_LT(written.back(), 1.001f);

    // Starts from exactly 1 instead of the slight overshoot the fade-in left.
    scene.ik->GlobalWeight = 1.0f;
    scene.ik->StopBlend(true);
    scene.test.Seconds(1.0);
    // The fade-out ends at the first value below zero, so the weight rests less than about one
    // step of 0.05 under it.
    EXPECT_LT(scene.ik->GlobalWeight, 0.0f);
    EXPECT_GT(scene.ik->GlobalWeight, -0.06f);
    EXPECT_FALSE(scene.ik->Enabled()) << "a definitive stop switches the IK off";
    EXPECT_NEAR(scene.Pulled(), 0.0f, 1e-3f);

    // A fresh scene, because the first one's IK is switched off by now; StopBlend(false) must
    // leave the component enabled.
    ArmScene kept;
    kept.switcher->SetEnabled(false);
    kept.ik->GlobalWeight = 1.0f;
    kept.ik->StopBlend(false);
    kept.test.Seconds(1.0);
    EXPECT_TRUE(kept.ik->Enabled());
}
