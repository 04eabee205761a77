/*
 * Feeds limb targets to the animator's IK pass and fades their influence. OnAnimatorIK calls Pull
 * for each limb, which combines the limb's own weight with GlobalWeight. StartBlend and StopBlend
 * launch sequences that only step GlobalWeight; the new value shows in the next IK pass.
 */
#include "game/enemies/IkTests.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

namespace {

// Crossing from 0 to 1 takes about 20 steps, so fading in needs at least roughly 0.2 seconds and
// fading out about twice that.
constexpr float kIkBlendStep = 0.05f;
constexpr float kIkFadeInWait = 0.01f;
constexpr float kIkFadeOutWait = 0.02f;

}

// Feet take their target's local rotation, hands the world one.
void IkTests::OnAnimatorIK(engine::Animator& animator)
{
    Pull(animator, engine::IkGoal::LeftFoot, leftFootPositionWeights, leftFootObj.Get(), LeftFootUseRotation, false);
    Pull(animator, engine::IkGoal::RightFoot, rightFootPositionWeights, RightFootObj.Get(), RightFootUseRotation, false);
    Pull(animator, engine::IkGoal::LeftHand, leftHandPositionWeights, leftHandObj.Get(), LeftHandUseRotation, true);
    Pull(animator, engine::IkGoal::RightHand, rightHandPositionWeights, RightHandObj.Get(), RightHandUseRotation, true);
}

void IkTests::Pull(engine::Animator& animator, engine::IkGoal goal, float weight, const engine::GameObject* target,
                   bool useRotation, bool worldRotation) const
{
    if (!target)
        return;
    // The smaller weight wins; they are not multiplied. At GlobalWeight 0.3, a limb weight of 0.8
    // pulls with 0.3 and one of 0.2 already pulls with its full 0.2.
    const float pull = std::min(weight, GlobalWeight);
    const engine::Transform& at = target->GetTransform();
    animator.SetIKPositionWeight(goal, pull);
    animator.SetIKPosition(goal, at.Position());
    // Without rotation the goal's rotation weight is not written here; only the position is
    // pulled.
    if (!useRotation)
        return;
    animator.SetIKRotationWeight(goal, pull);
    // The local rotation is relative to the target's parent, so reparenting a foot target changes
    // the result, while a hand target's world rotation already includes its parents.
    animator.SetIKRotation(goal, worldRotation ? at.Rotation() : at.LocalRotation());
}

void IkTests::StartBlend() { StartSequence(StartBlends()); }

void IkTests::StopBlend(bool definitive) { StartSequence(StopBlends(definitive)); }

engine::Sequence IkTests::StartBlends()
{
    // A fade-in begins from zero whatever GlobalWeight held before.
    float value = 0.0f;
    // The loop ends once value has passed 1; the overshoot does no harm to limb weights up to 1,
    // since Pull takes the minimum.
    while (value <= 1.0f) {
        value += kIkBlendStep;
        co_await engine::WaitSeconds(kIkFadeInWait);
        GlobalWeight = value;
    }
    co_await engine::NextFrame();
}

engine::Sequence IkTests::StopBlends(bool definitive)
{
    // Starts from the current weight, so stopping at 0.5 fades from there instead of jumping to 1.
    float value = GlobalWeight;
    while (value >= 0.0f) {
        value -= kIkBlendStep;
        co_await engine::WaitSeconds(kIkFadeOutWait);
        GlobalWeight = value;
    }
    // Disabling waits until the fade has finished, so the limbs are let go gradually first.
    if (definitive)
        SetEnabled(false);
    co_await engine::NextFrame();
}

void IkTests::Register(engine::Registry& registry)
{
    registry.Component<IkTests>("IkTests")
        .Field("leftFootPositionWeights", &IkTests::leftFootPositionWeights)
        .Field("rightFootPositionWeights", &IkTests::rightFootPositionWeights)
        .Field("leftHandPositionWeights", &IkTests::leftHandPositionWeights)
        .Field("rightHandPositionWeights", &IkTests::rightHandPositionWeights)
        .Field("leftFootObj", &IkTests::leftFootObj)
        .Field("RightFootObj", &IkTests::RightFootObj)
        .Field("leftHandObj", &IkTests::leftHandObj)
        .Field("RightHandObj", &IkTests::RightHandObj)
        .Field("LeftFootUseRotation", &IkTests::LeftFootUseRotation)
        .Field("RightFootUseRotation", &IkTests::RightFootUseRotation)
        .Field("LeftHandUseRotation", &IkTests::LeftHandUseRotation)
        .Field("RightHandUseRotation", &IkTests::RightHandUseRotation)
        .Field("GlobalWeight", &IkTests::GlobalWeight)
        .Method("StartBlend", &IkTests::StartBlend)
        .Method("StopBlend", &IkTests::StopBlend);
}

}
