#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace engine {

class Animator;

// The limbs the inverse-kinematics pass can pull.
enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// The three bones of a limb, from the body outwards (thigh, shin, foot; upper arm, forearm, hand).
struct IkChain {
    Ref<Transform> Upper;
    Ref<Transform> Lower;
    Ref<Transform> End;
};

// Implemented by components beside an Animator that set IK goals; called every frame in its IK pass.
class IAnimatorIkHandler {
public:
    virtual ~IAnimatorIkHandler() = default;
    virtual void OnAnimatorIK(Animator& animator) = 0;
};

// Plays a controller's state machine on this object and its bones: named parameters drive the
// transitions, clips pose the bones, events call methods by name on this object's components,
// then the IK pass pulls limbs towards their goals. Runs after the tweens, on game time.
class Animator : public Component {
public:
    Ref<AnimatorController> Controller;
    float Speed = 1.0f;
    // Real time instead of game time (interface animations that play while the game is paused).
    bool UnscaledTime = false;
    bool IkPass = true;
    IkChain LeftFoot;
    IkChain RightFoot;
    IkChain LeftHand;
    IkChain RightHand;

    void OnEnable() override;
    void OnDisable() override;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at once, from its start.
    void Play(const std::string& state);
    const std::string& CurrentState() const;
    bool IsInState(const std::string& name) const { return CurrentState() == name; }
    bool IsInTransition() const { return next_.state != nullptr; }
    // How far the current state has played: 1 per time through its clip, counting loops.
    float NormalizedTime() const;

    // IK goals, set from OnAnimatorIK; weights go back to 0 before every pass.
    void SetIKPosition(IkGoal goal, const glm::vec3& position);
    void SetIKPositionWeight(IkGoal goal, float weight);
    void SetIKRotation(IkGoal goal, const glm::quat& rotation);
    void SetIKRotationWeight(IkGoal goal, float weight);

    // One step of the state machine, the pose, the events and the IK pass (the AnimationSystem calls it).
    void Advance(float deltaTime);
    // A resting animator holds its pose and time and costs nothing per frame; parameters still take
    // values, read when it resumes (for bodies nobody looks at closely yet).
    void SetResting(bool resting) { resting_ = resting; }
    bool IsResting() const { return resting_; }

private:
    struct Parameter {
        ParameterKind kind = ParameterKind::Bool;
        float value = 0.0f;
    };
    struct Playing {
        const AnimatorState* state = nullptr;
        const AnimationClip* clip = nullptr;
        float elapsed = 0.0f;
        float previous = -1.0f;
    };
    struct Goal {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    void Bind();
    Playing Enter(const AnimatorState* state) const;
    const AnimatorTransition* FindTransition() const;
    bool Holds(const AnimatorCondition& condition) const;
    void StartTransition(const AnimatorTransition& transition);
    float StateSpeed(const Playing& playing) const;
    void FireEvents(const Playing& playing);
    void Pose();
    void RunIk();
    Parameter* Find(const std::string& name, ParameterKind kind);
    const Parameter* Find(const std::string& name) const;
    Transform* Bone(const std::string& path);
    // Each channel's bone, found once per clip (looked up again only after a bone was removed).
    const std::vector<Transform*>& BonesOf(const AnimationClip& clip);

    const AnimatorController* bound_ = nullptr;
    std::map<std::string, Parameter> parameters_;
    std::map<std::string, Ref<Transform>> bones_;
    struct ClipBones {
        std::vector<Transform*> bones;
        std::vector<Ref<Transform>> refs;
    };
    std::map<const AnimationClip*, ClipBones> clipBones_;
    Playing current_;
    Playing next_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    std::array<Goal, 4> goals_{};
    bool resting_ = false;
};

}
