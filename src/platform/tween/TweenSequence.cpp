/*
 * Plays tweens and callbacks from a single clock. The adding methods record each step's start tick
 * and stretch durationTicks_ to cover it; the base class then advances the sequence like any other
 * tween, and Render passes each started step its own local time through Seek.
 */
#include "platform/tween/TweenSequence.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace engine {
namespace {
std::int64_t SequenceTicks(float seconds) { return std::max<std::int64_t>(0, Time::ToTicks(seconds) / 1000 * 1000); }
}

void TweenSequence::Add(std::int64_t start, const TweenHandle& tween)
{
    if (!tween || tween.get() == this)
        return;
    // Tells TweenSystem to leave this tween to the sequence, and makes an endless loop count as
    // one round.
    tween->nested_ = true;
    tween->elapsedTicks_ = 0;
    steps_.push_back({start, tween, {}});
    durationTicks_ = std::max(durationTicks_, start + tween->TimelineTicks());
}

TweenSequence& TweenSequence::Append(const TweenHandle& tween)
{
    // Appending tweens of 1 s and 2 s starts them at 0 and 1 s; a Join after that also starts at 1
    // s.
    lastStart_ = durationTicks_;
    Add(lastStart_, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& tween)
{
    Add(lastStart_, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const TweenHandle& tween)
{
    Add(SequenceTicks(atSeconds), tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds)
{
    durationTicks_ += SequenceTicks(seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback)
{
    steps_.push_back({durationTicks_, nullptr, std::move(callback)});
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    const std::int64_t at = SequenceTicks(atSeconds);
    steps_.push_back({at, nullptr, std::move(callback)});
    durationTicks_ = std::max(durationTicks_, at);
    return *this;
}

bool TweenSequence::TargetAlive() const
{
    if (!Tween::TargetAlive())
        return false;
    return std::all_of(steps_.begin(), steps_.end(), [](const Step& step) { return !step.tween || step.tween->TargetAlive(); });
}

// Steps are visited in the order they were added, so a step that starts where another ends sees
// that one's end value first. Callbacks fire as the play head passes them going forward.
void TweenSequence::Render(std::int64_t roundTicks)
{
    if (roundTicks < renderedTo_)
        renderedTo_ = -1;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // A copy, with the size read again on each pass, because a callback may add steps and
        // reallocate steps_.
        const Step step = steps_[i];
        if (step.callback) {
            // renderedTo_ begins at -1, so a callback at 0 fires on the first render. Moving on
            // from 400 to 600 ms fires one at 500 but not one at 400.
            if (step.start > renderedTo_ && step.start <= roundTicks)
                step.callback();
            continue;
        }
        if (roundTicks < step.start)
            continue;
        // Checked again here because a callback earlier in this pass may have removed the target.
        if (!step.tween->TargetAlive())
            continue;
        if (step.tween->Seek(roundTicks - step.start))
            step.tween->CallComplete();
    }
    renderedTo_ = roundTicks;
}

}
