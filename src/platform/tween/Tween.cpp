/*
 * Keeps a tween's clock and turns elapsed ticks into a point between its two ends. Advance adds a
 * frame's ticks and hands the total to Seek, which takes off the delay, works out the round and
 * its direction, and calls the subclass's Render with a point inside one round. When Seek reports
 * the end, the tween is marked complete and its callback runs. ValueTween's Render turns that
 * point into eased progress with a tweeny curve built on first need.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include <tweeny.h>

#include "platform/core/Time.h"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerMillisecond = Time::kTicksPerSecond / 1000;

// Whole milliseconds, tweeny's time unit; negative times count as none.
std::int64_t ToTweenTicks(float seconds)
{
    // Cuts to the millisecond: at 1000 ticks each, 12500 ticks become 12 ms, which is stored as
    // 12000.
    const std::int64_t milliseconds = std::max<std::int64_t>(0, Time::ToTicks(seconds) / kTicksPerMillisecond);
    return milliseconds * kTicksPerMillisecond;
}

}

// ---- timeline ----

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delayTicks_ = ToTweenTicks(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopMode mode)
{
    // Any negative count becomes -1 and 0 becomes 1, so there is always at least one round.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopMode_ = mode;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime)
{
    realTime_ = realTime;
    return *this;
}

Tween& Tween::SetLink(const Object& owner)
{
    // Holds the owner's token, not the owner, so its Alive flag can still be read after the owner
    // is gone.
    link_ = owner.Token();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    onUpdate_ = std::move(callback);
    return *this;
}

// A missing target or link counts as alive; a tween with neither is never stopped by this test.
bool Tween::TargetAlive() const { return (!target_ || target_->Alive) && (!link_ || link_->Alive); }

float Tween::Duration() const { return Time::ToSeconds(durationTicks_); }
float Tween::FullDuration() const { return loops_ < 0 && !nested_ ? -1.0f : Time::ToSeconds(TimelineTicks()); }
float Tween::Elapsed() const { return Time::ToSeconds(elapsedTicks_); }

std::int64_t Tween::TimelineTicks() const
{
    // An endless tween counts as one round. With a 0.5 s delay, 1 s rounds and 3 loops the
    // timeline is 3.5 s.
    const int rounds = loops_ < 0 ? 1 : loops_;
    return delayTicks_ + durationTicks_ * rounds;
}

bool Tween::Seek(std::int64_t timelineTicks)
{
    // Render isn't reached during the delay, so a value tween reads its start only once the delay
    // is over.
    if (timelineTicks < delayTicks_)
        return false;
    const std::int64_t t = timelineTicks - delayTicks_;
    // A zero length never counts as endless: it takes the end branch below, which keeps the
    // divisions further down from dividing by zero.
    const bool endless = loops_ < 0 && !nested_ && durationTicks_ > 0;
    const int rounds = loops_ < 0 ? 1 : loops_;
    if (!endless && t >= durationTicks_ * rounds) {
        // An ended tween is left alone, so a later step of a sequence can take over its target.
        if (reachedEnd_)
            return false;
        reachedEnd_ = true;
        // A yoyo with an even number of rounds finishes where it began: 2 rounds render 0, 3
        // rounds render the full duration.
        const bool backward = loopMode_ == LoopMode::Yoyo && (rounds - 1) % 2 == 1;
        Render(backward ? 0 : durationTicks_);
        if (onUpdate_)
            onUpdate_();
        return true;
    }
    // Lets the end be reported again after a looping sequence has taken this tween back to an
    // earlier point.
    reachedEnd_ = false;
    // With 1000 ms rounds, 1300 ms is round 1 with 300 ms inside it; a yoyo is then on its way
    // back and renders 700 ms.
    const std::int64_t round = t / durationTicks_;
    const std::int64_t within = t % durationTicks_;
    const bool backward = loopMode_ == LoopMode::Yoyo && round % 2 == 1;
    Render(backward ? durationTicks_ - within : within);
    if (onUpdate_)
        onUpdate_();
    return false;
}

bool Tween::CallComplete()
{
    if (onComplete_) {
        // Runs a copy, so the callback may replace onComplete_ through OnComplete without
        // destroying the function being run.
        const std::function<void()> callback = onComplete_;
        callback();
    }
    return true;
}

bool Tween::Advance(std::int64_t ticks)
{
    if (!IsActive())
        return false;
    // Checked before the pause, so a paused tween whose target is gone is still killed and can be
    // dropped.
    if (!TargetAlive()) {
        killed_ = true;
        return false;
    }
    if (paused_)
        return true;
    elapsedTicks_ += ticks;
    if (!Seek(elapsedTicks_))
        return true;
    // Set before the callback, so a Kill or Complete made from inside it finds the tween inactive
    // and returns.
    completed_ = true;
    CallComplete();
    return false;
}

void Tween::Kill(bool complete)
{
    if (!IsActive())
        return;
    // Completing writes a value to the target, so with the target gone it becomes a silent kill.
    if (!complete || !TargetAlive()) {
        killed_ = true;
        return;
    }
    elapsedTicks_ = std::max(elapsedTicks_, TimelineTicks());
    Seek(elapsedTicks_);
    completed_ = true;
    CallComplete();
}

// ---- one value ----

struct ValueTween::Curve {
    // Defined here so that the header needs no tweeny include.
    tweeny::tween<float> tween;
};

namespace {

template <class Easing>
tweeny::tween<float> MakeCurve(Easing easing, std::uint32_t milliseconds)
{
    // The curve only runs from 0 to 1; apply_ blends the real values, so one curve type serves
    // vectors, colours and rotations alike.
    return tweeny::from(0.0f).to(1.0f).during(milliseconds).via(easing);
}

tweeny::tween<float> CurveFor(Ease ease, std::uint32_t ms)
{
    using E = tweeny::easing;
    switch (ease) {
    case Ease::Linear: return MakeCurve(E::linear, ms);
    case Ease::InQuad: return MakeCurve(E::quadraticIn, ms);
    case Ease::OutQuad: return MakeCurve(E::quadraticOut, ms);
    case Ease::InOutQuad: return MakeCurve(E::quadraticInOut, ms);
    case Ease::InCubic: return MakeCurve(E::cubicIn, ms);
    case Ease::OutCubic: return MakeCurve(E::cubicOut, ms);
    case Ease::InOutCubic: return MakeCurve(E::cubicInOut, ms);
    case Ease::InQuart: return MakeCurve(E::quarticIn, ms);
    case Ease::OutQuart: return MakeCurve(E::quarticOut, ms);
    case Ease::InOutQuart: return MakeCurve(E::quarticInOut, ms);
    case Ease::InQuint: return MakeCurve(E::quinticIn, ms);
    case Ease::OutQuint: return MakeCurve(E::quinticOut, ms);
    case Ease::InOutQuint: return MakeCurve(E::quinticInOut, ms);
    case Ease::InSine: return MakeCurve(E::sinusoidalIn, ms);
    case Ease::OutSine: return MakeCurve(E::sinusoidalOut, ms);
    case Ease::InOutSine: return MakeCurve(E::sinusoidalInOut, ms);
    case Ease::InExpo: return MakeCurve(E::exponentialIn, ms);
    case Ease::OutExpo: return MakeCurve(E::exponentialOut, ms);
    case Ease::InOutExpo: return MakeCurve(E::exponentialInOut, ms);
    case Ease::InCirc: return MakeCurve(E::circularIn, ms);
    case Ease::OutCirc: return MakeCurve(E::circularOut, ms);
    case Ease::InOutCirc: return MakeCurve(E::circularInOut, ms);
    case Ease::InBounce: return MakeCurve(E::bounceIn, ms);
    case Ease::OutBounce: return MakeCurve(E::bounceOut, ms);
    case Ease::InOutBounce: return MakeCurve(E::bounceInOut, ms);
    case Ease::InElastic: return MakeCurve(E::elasticIn, ms);
    case Ease::OutElastic: return MakeCurve(E::elasticOut, ms);
    case Ease::InOutElastic: return MakeCurve(E::elasticInOut, ms);
    case Ease::InBack: return MakeCurve(E::backIn, ms);
    case Ease::OutBack: return MakeCurve(E::backOut, ms);
    case Ease::InOutBack: return MakeCurve(E::backInOut, ms);
    }
    // Reached only by a value that is not one of the enumerators, such as a number cast to Ease.
    return MakeCurve(E::linear, ms);
}

}

ValueTween::ValueTween(float seconds, std::function<void()> begin, std::function<void(float)> apply, std::shared_ptr<AliveToken> target)
    : begin_(std::move(begin)), apply_(std::move(apply))
{
    durationTicks_ = ToTweenTicks(seconds);
    target_ = std::move(target);
}

// Must stay in this file, where Curve is complete, because unique_ptr needs the full type to
// delete it.
ValueTween::~ValueTween() = default;

void ValueTween::Render(std::int64_t roundTicks)
{
    // The start is captured once, at the first render; later rounds reuse it.
    if (!begun_) {
        begun_ = true;
        if (begin_)
            begin_();
    }
    // The ends are exact whatever the easing; tweeny blends in between, in whole milliseconds.
    if (roundTicks <= 0 || roundTicks >= durationTicks_) {
        apply_(roundTicks <= 0 ? 0.0f : 1.0f);
        return;
    }
    const auto milliseconds = static_cast<std::uint32_t>(durationTicks_ / kTicksPerMillisecond);
    // Only the ease can make the curve stale, since the duration is fixed in the constructor.
    if (!curve_ || builtEase_ != ease_) {
        curve_ = std::make_unique<Curve>(Curve{CurveFor(ease_, milliseconds)});
        builtEase_ = ease_;
    }
    // The int32_t cast picks tweeny's seek by time; its float overload takes a fraction of the
    // whole. The true argument suppresses tweeny's own callbacks.
    apply_(curve_->tween.seek(static_cast<std::int32_t>(roundTicks / kTicksPerMillisecond), true));
}

}
