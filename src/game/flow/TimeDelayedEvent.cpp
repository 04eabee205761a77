/*
 * Waits for Time in a sequence and then invokes OnDelayFinish, started from Start when StartOnPlay
 * is set or by a call to StartEvent.
 */
#include "game/flow/TimeDelayedEvent.h"

#include "platform/reflect/Registry.h"

namespace game {

void TimeDelayedEvent::Start()
{
    if (StartOnPlay)
        StartEvent();
}

// The sequence id is not kept, so a second call neither replaces nor cancels the first: two calls
// give two events.
void TimeDelayedEvent::StartEvent() { StartSequence(Delay()); }

engine::Sequence TimeDelayedEvent::Delay()
{
    co_await engine::WaitSeconds(Time);
    OnDelayFinish.Invoke();
}

void TimeDelayedEvent::Register(engine::Registry& registry)
{
    registry.Component<TimeDelayedEvent>("TimeDelayedEvent")
        .Field("Time", &TimeDelayedEvent::Time)
        .Field("OnDelayFinish", &TimeDelayedEvent::OnDelayFinish)
        .Field("StartOnPlay", &TimeDelayedEvent::StartOnPlay)
        .Method("StartEvent", &TimeDelayedEvent::StartEvent)
        .Method("StartWithoutDelay", &TimeDelayedEvent::StartWithoutDelay);
}

}
