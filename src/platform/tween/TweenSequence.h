#pragma once
#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline: appended ones run one after the other, joined
// ones alongside the last appended, inserted ones at a given time. A step captures its start
// values when the sequence reaches it, so it starts from where the step before it left off.
// The sequence is killed when any of its steps' targets is removed.
class TweenSequence : public Tween {
public:
    TweenSequence& Append(const TweenHandle& tween);
    TweenSequence& Join(const TweenHandle& tween);
    TweenSequence& Insert(float atSeconds, const TweenHandle& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float atSeconds, std::function<void()> callback);

    bool TargetAlive() const override;

protected:
    void Render(std::int64_t roundTicks) override;

private:
    struct Step {
        std::int64_t start = 0;
        TweenHandle tween;
        std::function<void()> callback;
    };
    void Add(std::int64_t start, const TweenHandle& tween);

    std::vector<Step> steps_;
    std::int64_t lastStart_ = 0;
    std::int64_t renderedTo_ = -1;
};

using SequenceHandle = std::shared_ptr<TweenSequence>;

}
