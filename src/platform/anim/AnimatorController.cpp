/*
 * Looks up states and clips by linear scan in list order, so the first of two equal names wins; a
 * miss gives null, and results point into the controller's own vectors.
 */
#include "platform/anim/AnimatorController.h"

namespace engine {

const AnimatorState* AnimatorController::FindState(const std::string& name) const
{
    for (const AnimatorState& state : States)
        if (state.Name == name)
            return &state;
    return nullptr;
}

const AnimationClip* AnimatorController::FindClip(const std::string& name) const
{
    for (const AnimationClip& clip : Clips)
        if (clip.Name == name)
            return &clip;
    return nullptr;
}

const AnimatorState* AnimatorController::StartState() const
{
    if (const AnimatorState* chosen = FindState(DefaultState))
        return chosen;
    return States.empty() ? nullptr : &States.front();
}

}
