/*
 * A shared count of holders decides when time stops and when it resumes, so overlapping holders
 * need not know of each other. Each Hold needs one Release.
 */
#include "game/offers/TimeFreeze.h"

#include "game/flow/SlowMouSetter.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace game {

namespace {

struct TimeFreezeHolds {
    int Count = 0;
    float FoundScale = 1.0f;
};

TimeFreezeHolds& FreezeHolds() { return engine::Statics<TimeFreezeHolds>(); }

void RestoreFoundScale(float scale)
{
    SlowMouSetter* slow = SlowMouSetter::Instance();
    if (slow && slow->CanSeet && scale > 0.0f && scale == slow->SlowMowValue) {
        slow->SetSlowMou();
        return;
    }
    engine::Time::SetTimeScale(scale);
}

}

void TimeFreeze::Hold()
{
    TimeFreezeHolds& holds = FreezeHolds();
    // Only the first hold records the scale; a second would find 0 and the game would stay frozen
    // after the last release.
    if (holds.Count++ == 0)
        holds.FoundScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
}

void TimeFreeze::Release()
{
    TimeFreezeHolds& holds = FreezeHolds();
    // A Release without a Hold is ignored, which keeps the count from going negative.
    if (holds.Count == 0)
        return;
    if (--holds.Count == 0)
        RestoreFoundScale(holds.FoundScale);
}

bool TimeFreeze::IsHeld() { return FreezeHolds().Count > 0; }

}
