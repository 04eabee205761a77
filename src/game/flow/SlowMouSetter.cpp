#include "game/flow/SlowMouSetter.h"

#include "game/Instance.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"

namespace game {

SlowMouSetter* SlowMouSetter::Instance() { return InstanceOf<SlowMouSetter>(); }

void SlowMouSetter::Awake() { SetInstance(this); }

// Its time-out goes with the scene: the next scene must not start slowed.
void SlowMouSetter::OnDestroy()
{
    if (slowOn_ && engine::Time::TimeScale() == SlowMowValue)
        engine::Time::SetTimeScale(1.0f);
}

void SlowMouSetter::SetSlowMou()
{
    if (!CanSeet)
        return;
    engine::Time::SetTimeScale(SlowMowValue);
    slowOn_ = true;
    StopSequence(timeout_);
    timeout_ = StartSequence(EndWhenTooLong());
    OnSlowMowEnabled.Invoke();
}

engine::Sequence SlowMouSetter::EndWhenTooLong()
{
    // Only real time spent slowed counts: a pause or a pop-up freezing the game holds the count, and
    // slow motion that comes back afterwards still ends when it would have.
    float slowFor = 0.0f;
    while (slowFor < MaxSlowRealSeconds) {
        co_await engine::NextFrame();
        const float scale = engine::Time::TimeScale();
        if (scale == SlowMowValue)
            slowFor += engine::Time::UnscaledDeltaTime();
        else if (scale != 0.0f)
            co_return;  // something else set the pace since
    }
    UnsetSlowMou();
}

void SlowMouSetter::UnsetSlowMou()
{
    if (!CanSeet)
        return;
    StopSequence(timeout_);
    slowOn_ = false;
    engine::Time::SetTimeScale(1.0f);
    OnSlowMowDisabled.Invoke();
}

void SlowMouSetter::Register(engine::Registry& registry)
{
    registry.Component<SlowMouSetter>("SlowMouSetter")
        .Field("OnSlowMowEnabled", &SlowMouSetter::OnSlowMowEnabled)
        .Field("OnSlowMowDisabled", &SlowMouSetter::OnSlowMowDisabled)
        .Field("SlowMowValue", &SlowMouSetter::SlowMowValue)
        .Field("CanSeet", &SlowMouSetter::CanSeet)
        .Field("MaxSlowRealSeconds", &SlowMouSetter::MaxSlowRealSeconds)
        .Method("SetSlowMou", &SlowMouSetter::SetSlowMou)
        .Method("UnsetSlowMou", &SlowMouSetter::UnsetSlowMou);
}

}
