#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/reflect/DataAsset.h"

namespace engine {

enum class ParameterKind { Trigger, Bool, Float, Int };

// A named input of the state machine with its starting value.
struct AnimatorParameter {
    std::string Name;
    ParameterKind Kind = ParameterKind::Bool;
    float Default = 0.0f;
};

// If / IfNot test a bool or trigger; the others compare a float or int with Threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0.0f;
};

// A way from one state (From; empty for any state) to another when every condition holds and,
// with HasExitTime, the state has played ExitTime of its clip (1 = once through).
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    // Seconds the two states blend over.
    float Duration = 0.0f;
    // A transition from any state may restart the state it leads to.
    bool CanTransitionToSelf = false;
};

// A state plays one clip at a speed, optionally scaled by a float parameter.
struct AnimatorState {
    std::string Name;
    std::string Clip;
    float Speed = 1.0f;
    std::string SpeedParameter;
};

// The state machine of one kind of animated object (hands, an enemy, a label's pulse) with its clips.
class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    std::vector<AnimationClip> Clips;
    // The first state when empty.
    std::string DefaultState;

    const AnimatorState* FindState(const std::string& name) const;
    const AnimationClip* FindClip(const std::string& name) const;
    const AnimatorState* StartState() const;
};

}
