#pragma once
#include <string>

namespace engine {

// Wall-clock and CPU time since this process started (the loader's work included), for start-up
// figures that a player would feel.
class ProcessClock {
public:
    static double WallMilliseconds();
    static double CpuMilliseconds();
    // Logs the first-playable-frame event as one JSON line, the first time it is called in the
    // process (later engines of the same process, as in tests, are not a start-up).
    static void LogFirstPlayableFrame();
};

}
