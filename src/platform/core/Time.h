#pragma once
#include <cstdint>

namespace engine {

// Engine clocks, counted in integer microsecond ticks so long runs stay exact.
class Time {
public:
    static constexpr std::int64_t kTicksPerSecond = 1'000'000;
    static constexpr std::int64_t kFixedStepTicks = 20'000;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return 0.02f; }
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Game seconds since start-up (scaled).
    static float GameTime();
    static float TimeSinceLevelLoad();
    static float RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static std::int64_t FixedStepCount();

    static float ToSeconds(std::int64_t ticks) { return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond); }
    static std::int64_t ToTicks(double seconds) { return static_cast<std::int64_t>(seconds * kTicksPerSecond + (seconds >= 0 ? 0.5 : -0.5)); }
};

// The clock state one engine owns; Time's static calls read the current engine's.
struct Clock {
    float timeScale = 1.0f;
    std::int64_t realTicks = 0;
    std::int64_t gameTicks = 0;
    std::int64_t levelLoadGameTicks = 0;
    std::int64_t frameRealTicks = 0;
    std::int64_t frameGameTicks = 0;
    std::int64_t fixedAccumulator = 0;
    double scaledRemainder = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;

    // Advances both clocks by one frame of real time and returns the game ticks it added.
    std::int64_t Advance(std::int64_t realDelta);
};

}
