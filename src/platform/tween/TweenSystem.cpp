/*
 * Owns the list of running tweens and advances them once per frame. Add stamps a tween with the
 * current frame, LateFrame skips it until a later frame, and finished, killed or nested tweens are
 * swept out after the pass. Callbacks may add tweens at almost any point, which shapes the loops
 * here.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

TweenSystem& TweenSystem::Current()
{
    Engine& engine = Engine::Current();
    if (TweenSystem* system = engine.GetSystem<TweenSystem>())
        return *system;
    return engine.AddSystem(std::make_unique<TweenSystem>(engine));
}

void TweenSystem::Add(const TweenHandle& tween)
{
    tween->createdFrame_ = engine_.GetClock().frameCount;
    tweens_.push_back(tween);
}

void TweenSystem::LateFrame()
{
    const Clock& clock = engine_.GetClock();
    // Tweens made during this pass (in callbacks) wait for the next frame.
    const std::size_t count = tweens_.size();
    // Goes by index because a callback may grow tweens_ and invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.nested_ || !tween.IsActive() || tween.createdFrame_ == clock.frameCount)
            continue;
        tween.Advance(tween.IsRealTime() ? clock.frameRealTicks : clock.frameGameTicks);
    }
    // Nested tweens can go: their sequence holds its own handle to them.
    std::erase_if(tweens_, [](const TweenHandle& tween) { return tween->nested_ || !tween->IsActive(); });
}

void TweenSystem::BeforeSceneUnload()
{
    // A sequence has no target of its own, so it ends here unless SetLink was used, whatever its
    // steps are aimed at.
    for (const TweenHandle& tween : tweens_)
        if (!tween->target_ && !tween->link_)
            tween->Kill();
    std::erase_if(tweens_, [](const TweenHandle& tween) { return !tween->IsActive(); });
}

int TweenSystem::Kill(const Object& target, bool complete)
{
    // Transform tweens are aimed at the transform's object.
    const auto* transform = dynamic_cast<const Transform*>(&target);
    const std::shared_ptr<AliveToken>& token = transform ? transform->Owner().Token() : target.Token();
    int killed = 0;
    // Completing runs callbacks that may add tweens, so the loop walks a copy.
    const std::vector<TweenHandle> snapshot = tweens_;
    for (const TweenHandle& tween : snapshot) {
        if (!tween->IsActive() || tween->nested_ || tween->target_ != token)
            continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenSystem::KillAll(bool complete)
{
    const std::vector<TweenHandle> snapshot = tweens_;
    for (const TweenHandle& tween : snapshot)
        tween->Kill(complete);
}

int TweenSystem::ActiveCount() const
{
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenHandle& tween) {
        // A nested tween stays in the list until the next sweep, so it is left out here.
        return tween->IsActive() && !tween->nested_;
    }));
}

}
