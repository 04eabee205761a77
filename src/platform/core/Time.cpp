/*
 * Implements the clock arithmetic and the static readers over the current engine's Clock. Advance
 * runs once per frame and feeds real time into the scaled game clock; the readers convert the
 * stored ticks to seconds on demand.
 */
#include "platform/core/Time.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace engine {
namespace {
const Clock& Now() { return Engine::Current().GetClock(); }
}

std::int64_t Clock::Advance(std::int64_t realDelta)
{
    realTicks += realDelta;
    frameRealTicks = realDelta;
    // Carries the fraction lost by flooring into the next frame: at scale 0.5, two deltas of 3
    // ticks add 1 and then 2, not 1 and 1.
    const double scaled = static_cast<double>(realDelta) * timeScale + scaledRemainder;
    const std::int64_t gameDelta = static_cast<std::int64_t>(std::floor(scaled));
    scaledRemainder = scaled - static_cast<double>(gameDelta);
    gameTicks += gameDelta;
    frameGameTicks = gameDelta;
    fixedAccumulator += gameDelta;
    return gameDelta;
}

// Inside a fixed step this is the constant step length, so the same code can run in either pass.
float Time::DeltaTime() { return Now().inFixedStep ? FixedDeltaTime() : ToSeconds(Now().frameGameTicks); }
float Time::UnscaledDeltaTime() { return ToSeconds(Now().frameRealTicks); }
float Time::TimeScale() { return Now().timeScale; }

void Time::SetTimeScale(float scale)
{
    // Negative, NaN and infinite scales become 0, which stops game time.
    Engine::Current().GetClock().timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

float Time::GameTime() { return ToSeconds(Now().gameTicks); }
float Time::TimeSinceLevelLoad() { return ToSeconds(Now().gameTicks - Now().levelLoadGameTicks); }
float Time::RealtimeSinceStartup() { return ToSeconds(Now().realTicks); }
std::int64_t Time::FrameCount() { return Now().frameCount; }
std::int64_t Time::FixedStepCount() { return Now().fixedStepCount; }

}
