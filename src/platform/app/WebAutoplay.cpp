/*
 * Drives the bot from the page's animation frames and measures what the drawn ones cost. Each
 * animation frame goes through Simulate, which switches the renderer on or off around one
 * Runner::AutoplayFrame and counts it. When that reports the end of the run, the timings go out as
 * one JSON line.
 */
#include "platform/app/WebAutoplay.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/app/Runner.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Wall time of an animation frame given to undrawn frames before the drawn one.
constexpr double kWebAutoplayUndrawnMilliseconds = 12.0;

// Expects ascending values. The index is size times share, rounded down: 5 values at 0.5 give
// index 2, the middle one. The cap keeps a share of 1 on the last value.
double WebFramePercentile(const std::vector<double>& sorted, double share)
{
    if (sorted.empty())
        return 0.0;
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(static_cast<double>(sorted.size()) * share))];
}

bool PageAsksEveryFrameDrawn()
{
    return EM_ASM_INT({ return Module['popshotEveryFrame'] ? 1 : 0; }) != 0;
}

}

WebAutoplay::WebAutoplay(Runner& runner) : runner_(runner), everyFrameDrawn_(PageAsksEveryFrameDrawn()) {}

bool WebAutoplay::Frame()
{
    if (everyFrameDrawn_)
        return Simulate(true);
    const double started = emscripten_get_now();
    // The clock is read only between frames, so a slow one can overrun the budget. A run that ends
    // here has already printed its times and gets no drawn frame.
    while (emscripten_get_now() - started < kWebAutoplayUndrawnMilliseconds)
        if (!Simulate(false))
            return false;
    return Simulate(true);
}

bool WebAutoplay::Simulate(bool drawn)
{
    Renderer* renderer = runner_.GetEngine().GetSystem<Renderer>();
    if (renderer)
        renderer->SetEnabled(drawn);
    // Covers the whole simulated frame, game logic as well as drawing.
    const double before = emscripten_get_now();
    const bool going = runner_.AutoplayFrame();
    ++frames_;
    if (drawn)
        drawnMilliseconds_.push_back(emscripten_get_now() - before);
    // Simulate leaves the renderer enabled, whichever kind of frame it ran.
    if (renderer)
        renderer->SetEnabled(true);
    if (!going)
        PrintFrameTimes();
    return going;
}

void WebAutoplay::PrintFrameTimes() const
{
    std::vector<double> sorted = drawnMilliseconds_;
    std::sort(sorted.begin(), sorted.end());
    std::cout << nlohmann::json({{"event", "page_frames"},
                                 {"frames", frames_},
                                 {"drawn", sorted.size()},
                                 {"drawn_ms_p50", WebFramePercentile(sorted, 0.5)},
                                 {"drawn_ms_p99", WebFramePercentile(sorted, 0.99)},
                                 {"drawn_ms_max", sorted.empty() ? 0.0 : sorted.back()}})
                     .dump()
              << std::endl;
}

}
