/*
 * Boots a run, advances it to the requested moment, draws one frame off screen, writes it as a PNG
 * and prints a JSON line describing it. The renderer joins the engine only for that last frame, so
 * a failure to create the context shows up after the earlier frames have run. A failed boot
 * returns 2 for a value the game refused and 1 otherwise; later failures return 1.
 */
#include <cmath>
#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/app/Runner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"

namespace engine {

int RunScreenshot(const Options& options, const RegisterTypes& registerGame)
{
    // Declared first so that it outlives the renderer inside the runner's engine.
    std::unique_ptr<OffscreenContext> context;
    Runner runner(options);
    std::string error;
    if (!runner.Boot(registerGame, error)) {
        std::cerr << "popshot: " << error << std::endl;
        return runner.UsageError() ? 2 : 1;
    }
    // The picture is the last frame of the run; the frames before it need no GL at all.
    const std::int64_t frames = std::max<std::int64_t>(1, std::llround(options.At.value_or(0.0) * 60.0));
    // With --at 2.5, frames is 150 and 149 of them run here. Without --at it is 1, so none do and
    // the picture shows the first frame.
    runner.RunFrames(frames - 1);
    context = OffscreenContext::Create(options.Width, options.Height, error);
    if (!context) {
        std::cerr << "popshot: " << error << std::endl;
        return 1;
    }
    Engine& engine = runner.GetEngine();
    Renderer& renderer = engine.AddSystem(std::make_unique<Renderer>(engine));
    renderer.SetTarget(context->Framebuffer(), options.Width, options.Height);
    runner.RunFrames(1);
    if (!context->WritePng(options.Screenshot, error)) {
        std::cerr << "popshot: " << error << std::endl;
        return 1;
    }
    // The seconds come from the engine's clock, so they show --at after rounding to whole frames.
    std::cout << nlohmann::json({{"event", "screenshot"},
                                 {"file", options.Screenshot},
                                 {"width", options.Width},
                                 {"height", options.Height},
                                 {"seconds", Time::ToSeconds(engine.GetClock().realTicks)},
                                 {"drawCalls", renderer.Stats().DrawCalls},
                                 {"scene", engine.ActiveSceneName()},
                                 {"renderer", context->Description()}})
                     .dump()
              << std::endl;
    return 0;
}

}
