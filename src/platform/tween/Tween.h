#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Object.h"

namespace engine {

// Easing curves (tweeny's set).
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
};

// How a looping tween starts its next round: from the start again, or back the way it came.
enum class LoopMode { Restart, Yoyo };

// A change over time (a value tween or a sequence of them), run by the TweenSystem after LateUpdate.
// Its time is counted in integer microseconds from the frame after it was made, on game time
// unless SetRealTime; a tween whose target or link is removed is killed silently.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Rounds in all; -1 loops until killed (inside a sequence it counts as one).
    Tween& SetLoops(int loops, LoopMode mode = LoopMode::Restart);
    // Runs on real time, so it moves while the time scale is 0 (pop-ups, pause screens).
    Tween& SetRealTime(bool realTime = true);
    // Ends with this object: killed without callbacks once it is removed.
    Tween& SetLink(const Object& owner);
    // Called once, when the last round ends (or Complete()).
    Tween& OnComplete(std::function<void()> callback);
    // Called after every update while it runs (not during its delay).
    Tween& OnUpdate(std::function<void()> callback);

    // Stops it; with complete, it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool IsRealTime() const { return realTime_; }
    // One round, and delay plus every round (-1 when it loops forever), in seconds.
    float Duration() const;
    float FullDuration() const;
    // Seconds run so far, delay included.
    float Elapsed() const;
    // Whether its target and link are still there.
    virtual bool TargetAlive() const;

    // Moves by this much time; the TweenSystem and sequences call it. Returns false once finished.
    bool Advance(std::int64_t ticks);

protected:
    Tween() = default;
    Ease ease_ = Ease::OutQuad;
    std::int64_t durationTicks_ = 0;
    std::shared_ptr<AliveToken> target_;

    // Places the tween at this point of one round (0 … durationTicks_).
    virtual void Render(std::int64_t roundTicks) = 0;

private:
    friend class TweenSequence;
    friend class TweenSystem;

    std::int64_t TimelineTicks() const;
    // Places the tween at this point of its whole timeline; true the first time it reaches the end.
    bool Seek(std::int64_t timelineTicks);
    bool CallComplete();

    std::int64_t delayTicks_ = 0;
    int loops_ = 1;
    LoopMode loopMode_ = LoopMode::Restart;
    bool realTime_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool nested_ = false;
    bool reachedEnd_ = false;
    std::int64_t elapsedTicks_ = 0;
    std::int64_t createdFrame_ = -1;
    std::shared_ptr<AliveToken> link_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
};

using TweenHandle = std::shared_ptr<Tween>;

// A tween of one value: captures where it starts when it first runs, then applies the eased blend.
class ValueTween : public Tween {
public:
    // begin captures the start; apply receives the eased progress (0 … 1, beyond for back and elastic eases).
    ValueTween(float seconds, std::function<void()> begin, std::function<void(float)> apply, std::shared_ptr<AliveToken> target);
    ~ValueTween() override;

protected:
    void Render(std::int64_t roundTicks) override;

private:
    struct Curve;
    std::unique_ptr<Curve> curve_;
    Ease builtEase_ = Ease::Linear;
    std::function<void()> begin_;
    std::function<void(float)> apply_;
    bool begun_ = false;
};

}
