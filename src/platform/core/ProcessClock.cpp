#include "platform/core/ProcessClock.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace engine {
namespace {

double ClockMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

}

#ifdef __EMSCRIPTEN__
// In a browser the process is the page: its clock starts when the page began to load, download included.
double ProcessClock::WallMilliseconds() { return emscripten_get_now(); }
#else
namespace {

// The process's start in milliseconds of the boot-time clock, from /proc/self/stat (field 22, in
// clock ticks); falls back to the first call when it cannot be read.
double ProcessStartMilliseconds()
{
    static const double start = [] {
        std::ifstream file("/proc/self/stat");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::size_t afterName = text.rfind(')');
        if (afterName == std::string::npos)
            return ClockMilliseconds(CLOCK_BOOTTIME);
        std::istringstream fields(text.substr(afterName + 2));
        std::string field;
        // Fields from the third (state) on; the start time is the 22nd.
        for (int index = 3; index <= 22 && fields >> field; ++index)
            if (index == 22)
                return std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        return ClockMilliseconds(CLOCK_BOOTTIME);
    }();
    return start;
}

}

double ProcessClock::WallMilliseconds() { return ClockMilliseconds(CLOCK_BOOTTIME) - ProcessStartMilliseconds(); }
#endif

double ProcessClock::CpuMilliseconds() { return ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID); }

namespace {

enum class FirstPlayableStage { Waiting, Marked, Logged };
FirstPlayableStage firstPlayableStage = FirstPlayableStage::Waiting;

}

void ProcessClock::MarkFirstPlayableFrame()
{
    if (firstPlayableStage == FirstPlayableStage::Waiting)
        firstPlayableStage = FirstPlayableStage::Marked;
}

bool ProcessClock::FramePresented()
{
    if (firstPlayableStage != FirstPlayableStage::Marked)
        return false;
    firstPlayableStage = FirstPlayableStage::Logged;
    Log::Info(nlohmann::json({{"event", "first_playable_frame"}, {"wall_ms", WallMilliseconds()}, {"cpu_ms", CpuMilliseconds()}}).dump());
    return true;
}

}
