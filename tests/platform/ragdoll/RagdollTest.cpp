/*
 * Stands a humanoid ragdoll on the ground and checks how its physical bones follow, leave and
 * regain the animated pose. Each muscle pairs a bone, moved by physics, with a target that carries
 * the pose, and a pin that says how firmly the bone is held to it. The tests move targets, hit,
 * sever, kill, rest or destroy the ragdoll, let time pass, and then measure bones against their
 * goals. They share one fixture, which lets the figure settle before a test touches it.
 */
#include <gtest/gtest.h>

#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsTestScene.h"
#include "platform/ragdoll/HumanoidRagdoll.h"
#include "platform/ragdoll/Ragdoll.h"

using namespace engine;

namespace {

// Places in the ragdoll's Muscles list. They have to follow the order in which the builder adds
// the bones, or the tests would measure the wrong ones.
constexpr int kPelvis = 0;
constexpr int kChest = 1;
constexpr int kHead = 2;
constexpr int kLeftUpperArm = 3;
constexpr int kLeftForearm = 4;

// A scene with a ragdoll already standing in it. The ground comes first, and one second passes so
// that later readings start from a settled pose.
struct Standing : physics_test::Scene {
    Standing()
    {
        Ground();
        GameObject& enemy = engine.CreateObject("Enemy");
        ragdoll = &BuildHumanoidRagdoll(enemy);
        Seconds(1.0);
    }
    // Where physics has put the bone, as opposed to where the animation wants it.
    glm::vec3 BoneAt(int muscle) const { return ragdoll->Muscles[static_cast<std::size_t>(muscle)].Bone->GetTransform().Position(); }
    // How far a bone has strayed from its goal, in metres: near zero while pinned, large once
    // limp.
    float Error(int muscle) const { return glm::distance(BoneAt(muscle), ragdoll->GoalOf(muscle)); }

    Ragdoll* ragdoll = nullptr;
};

}

TEST(Ragdoll, PinnedBonesHoldTheAnimatedPose)
{
    Standing scene;
    ASSERT_EQ(scene.ragdoll->Muscles.size(), 11u);
    // The bones form a tree, so eleven of them need ten joints: one for each bone except the root.
    EXPECT_EQ(scene.World().JointCount(), 10);
    for (int muscle = 0; muscle < 11; ++muscle)
        EXPECT_LT(scene.Error(muscle), 0.03f) << HumanoidBoneName(muscle);
    // The targets lead: moving one drags its bone along.
    scene.ragdoll->Muscles[kPelvis].Target->Translate({0.0f, 0.0f, 0.5f});
    scene.Seconds(1.0);
    // The pelvis target was moved, yet the head is checked: the targets hang from one another, so
    // the shift of 0.5 reaches the head's goal too.
    EXPECT_NEAR(scene.BoneAt(kHead).z, 0.5f, 0.05f);
    EXPECT_EQ(scene.ragdoll->Muscles[kHead].Bone->Object().Layer(), 9);
}

TEST(Ragdoll, HitMuscleIsPushedThenRegainsItsPin)
{
    Standing scene;
    // A copy taken before the hit, used both as the point struck and as the place to measure the
    // push from.
    const glm::vec3 before = scene.BoneAt(kChest);
    scene.ragdoll->Hit(kChest, 1.0f, {0.0f, 0.0f, 60.0f}, before);
    EXPECT_FLOAT_EQ(scene.ragdoll->PinOf(kChest), 0.0f);
    // The hit takes the whole pin from the chest and half from the head, so a blow loosens
    // neighbours as well.
    EXPECT_FLOAT_EQ(scene.ragdoll->PinOf(kHead), 0.5f);
    scene.Steps(5);
    EXPECT_GT(scene.BoneAt(kChest).z - before.z, 0.05f);
    scene.Seconds(3.0);
    // Back to exactly 1: the pin has to stop at full strength, not creep towards it or pass it.
    EXPECT_FLOAT_EQ(scene.ragdoll->PinOf(kChest), 1.0f);
    EXPECT_LT(scene.Error(kChest), 0.05f);
}

TEST(Ragdoll, SeveredLimbFallsFreeWithItsChildren)
{
    Standing scene;
    scene.ragdoll->Sever(kLeftUpperArm);
    EXPECT_TRUE(scene.ragdoll->IsSevered(kLeftUpperArm));
    // Only the upper arm was named; the loss spreads down to its children but not up to the chest.
    EXPECT_TRUE(scene.ragdoll->IsSevered(kLeftForearm));
    EXPECT_FALSE(scene.ragdoll->IsSevered(kChest));
    EXPECT_TRUE(scene.ragdoll->IsTargetBlocked(*scene.ragdoll->Muscles[kLeftForearm].Target));
    EXPECT_FALSE(scene.ragdoll->Muscles[kLeftUpperArm].Bone->GetComponent<Joint>()->Enabled());
    // The cut is made at one joint, the one that held the upper arm to the body. The elbow's joint
    // stays on, which is what keeps the fallen arm in one piece.
    EXPECT_TRUE(scene.ragdoll->Muscles[kLeftForearm].Bone->GetComponent<Joint>()->Enabled());
    scene.Seconds(2.0);
    // The arm lies on the ground, still in one piece; the rest stands; the targets stay attached.
    EXPECT_LT(scene.BoneAt(kLeftUpperArm).y, 0.3f);
    EXPECT_LT(scene.BoneAt(kLeftForearm).y, 0.3f);
    EXPECT_LT(glm::distance(scene.BoneAt(kLeftUpperArm), scene.BoneAt(kLeftForearm)), 0.4f);
    EXPECT_LT(scene.Error(kHead), 0.05f);
    EXPECT_LT(scene.Error(kChest), 0.05f);
    EXPECT_EQ(scene.ragdoll->Muscles[kLeftForearm].Target->Parent(), scene.ragdoll->Muscles[kLeftUpperArm].Target.Get());
    // Rebuilding after the loss pins the living muscles again but leaves the severed ones limp.
    scene.ragdoll->Hit(kChest, 1.0f, glm::vec3(0.0f), scene.BoneAt(kChest));
    // The hit just above took the chest's pin and no step runs in between, so the full pin found
    // below can come only from the rebuild and not from slow recovery.
    scene.ragdoll->Rebuild();
    EXPECT_FLOAT_EQ(scene.ragdoll->PinOf(kChest), 1.0f);
    EXPECT_FLOAT_EQ(scene.ragdoll->PinOf(kLeftForearm), 0.0f);
}

TEST(Ragdoll, KilledRagdollGoesLimp)
{
    Standing scene;
    scene.ragdoll->Kill();
    EXPECT_FALSE(scene.ragdoll->IsAlive());
    scene.Seconds(3.0);
    EXPECT_LT(scene.BoneAt(kHead).y, 0.7f);
    EXPECT_LT(scene.BoneAt(kChest).y, 0.7f);
    // The goals stay up in the standing pose while the bones lie on the ground, so a large error
    // here is the sign of a limp body.
    EXPECT_GT(scene.Error(kHead), 0.8f);
    // Hits still push the body, and nothing pins it back.
    scene.ragdoll->Hit(kPelvis, 1.0f, {0.0f, 0.0f, 0.0f}, scene.BoneAt(kPelvis));
    EXPECT_FLOAT_EQ(scene.ragdoll->PinOf(kPelvis), 0.0f);
}

TEST(Ragdoll, RemovingTheWholeEnemyLeavesNoBodiesBehind)
{
    Standing scene;
    // Counted with the ground included, so the check below looks at the difference and not at
    // zero.
    const int before = scene.World().BodyCount();
    scene.engine.Destroy(*scene.engine.Find("Enemy"));
    scene.Seconds(0.5);
    // One body for each of the eleven bones has to go with the enemy; the ground's remains.
    EXPECT_EQ(scene.World().BodyCount(), before - 11);
    EXPECT_EQ(scene.World().JointCount(), 0);
}

// A resting ragdoll stands still with its bones asleep, whatever its targets do, until something
// wakes a bone: a hit wakes all of it, and the drive pulls the bones back to the pose.
TEST(Ragdoll, RestingBonesSleepUntilAHitWakesThemAll)
{
    Standing scene;
    scene.ragdoll->Rest();
    const glm::vec3 head = scene.BoneAt(kHead);
    scene.ragdoll->Muscles[kPelvis].Target->Translate({0.0f, 0.0f, 0.5f});
    scene.Seconds(1.0);
    EXPECT_TRUE(scene.ragdoll->IsResting());
    for (const Muscle& muscle : scene.ragdoll->Muscles)
        EXPECT_TRUE(muscle.Bone->IsSleeping()) << muscle.Bone->Object().Name();
    // Exact equality: sleeping bones must not drift at all, even though their target has moved
    // half a metre.
    EXPECT_EQ(scene.BoneAt(kHead), head);

    scene.ragdoll->Hit(kLeftForearm, 0.2f, {0.0f, 0.0f, 1.0f}, scene.BoneAt(kLeftForearm));
    // A light hit on one forearm and a single step are enough; the wake-up must not have to spread
    // from bone to bone through contacts.
    scene.Steps(1);
    EXPECT_FALSE(scene.ragdoll->IsResting());
    for (const Muscle& muscle : scene.ragdoll->Muscles)
        EXPECT_FALSE(muscle.Bone->IsSleeping()) << muscle.Bone->Object().Name();
    scene.Seconds(1.5);
    // The head arrives at the pose that was shifted during the rest, so target movement is not
    // lost while the bones sleep.
    EXPECT_NEAR(scene.BoneAt(kHead).z, 0.5f, 0.05f);
}
