#pragma once
#include <string>

namespace engine {

// Wall-clock and CPU time since this process started (the loader's work included), for start-up
// figures that a player would feel.
class ProcessClock {
public:
    static double WallMilliseconds();
    static double CpuMilliseconds();
    // The game marks the first frame in which a tap would play; the window logs the event as one
    // JSON line when that frame is on screen, once per process (later engines of the same process,
    // as in tests, are not a start-up).
    static void MarkFirstPlayableFrame();
    // Called after each frame is presented; true (and the event logged) for the marked frame only.
    static bool FramePresented();
};

}
