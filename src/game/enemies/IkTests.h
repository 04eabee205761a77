#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// Pulls up to four limbs of the animated body towards target objects in the animator's IK pass,
// each by its own weight under a global weight that fades in and out.
class IkTests : public engine::Component, public engine::IAnimatorIkHandler {
public:
    float leftFootPositionWeights = 0.0f;
    float rightFootPositionWeights = 0.0f;
    float leftHandPositionWeights = 0.0f;
    float rightHandPositionWeights = 0.0f;
    // A limb without a target is left to its animation.
    engine::Ref<engine::GameObject> leftFootObj;
    engine::Ref<engine::GameObject> RightFootObj;
    engine::Ref<engine::GameObject> leftHandObj;
    engine::Ref<engine::GameObject> RightHandObj;
    bool LeftFootUseRotation = false;
    bool RightFootUseRotation = false;
    bool LeftHandUseRotation = false;
    bool RightHandUseRotation = false;
    // Caps every limb's weight.
    float GlobalWeight = 0.0f;

    void OnAnimatorIK(engine::Animator& animator) override;

    void StartBlend();
    void StopBlend(bool definitive);

    static void Register(engine::Registry& registry);

private:
    void Pull(engine::Animator& animator, engine::IkGoal goal, float weight, const engine::GameObject* target,
              bool useRotation, bool worldRotation) const;
    engine::Sequence StartBlends();
    engine::Sequence StopBlends(bool definitive);
};

}
