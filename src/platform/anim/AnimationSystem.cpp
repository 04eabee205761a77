/*
 * Keeps the list of enabled animators and advances them once per late frame. Animators add and
 * remove themselves as they are enabled and disabled.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"

namespace engine {

void AnimationSystem::Add(Animator& animator)
{
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(Ref<Animator>(&animator));
}

void AnimationSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }

void AnimationSystem::LateFrame()
{
    std::erase(animators_, nullptr);
    // Event methods may add or remove animators: step the ones there at the start.
    const std::vector<Ref<Animator>> running = animators_;
    // The reference and the enabled state are tested at each step, because an earlier animator's
    // event may have destroyed or disabled a later one.
    for (const Ref<Animator>& animator : running)
        if (Animator* live = animator.Get(); live && !live->IsResting() && live->IsActiveAndEnabled())
            live->Advance(live->UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}
