#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/RegisterGame.h"
#include "game/route/MovingArena.h"
#include "platform/app/Runner.h"
#include "platform/core/AutoplayDriver.h"
#include "platform/core/Engine.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"
#include "support/Memory.h"

namespace {

// A level of three arenas and a mixed crowd, half as long as level 10 (RenderBench's level), so the
// sanitizer build plays it in reasonable time.
constexpr int kMemoryLevel = 5;
// A small target keeps software drawing of every frame quick; what the renderer keeps per object
// and per buffer does not depend on the picture's size.
constexpr int kMemoryWidth = 90;
constexpr int kMemoryHeight = 160;
constexpr std::int64_t kMemoryFrameLimit = 60 * 60 * 10;
// Software drawing of the shadow map takes tens of milliseconds a frame, so two frames a second
// are drawn: enough to upload every mesh, text and particle batch the level makes and drops.
constexpr std::int64_t kMemoryDrawEvery = 30;
// What may come and go between two moments of a level: particles, pooled texts, a dart or two.
constexpr double kMemoryMarginMegabytes = 6.0;

double LiveHeapMegabytes() { return static_cast<double>(testing_support::LiveHeapBytes()) / (1024.0 * 1024.0); }

bool AnArenaIsFinished(engine::Engine& engine)
{
    for (const game::MovingArena* arena : engine.FindComponents<game::MovingArena>())
        if (!arena->Objectives.empty() && arena->GetCurentAlived() == 0)
            return true;
    return false;
}

}

// A level played by the bot with the renderer on (off screen, software GL): once the first arena is
// over, what the process holds stays where it was to the end of the level, as the crowd thins out.
// (The resident budget itself is RenderBench's figure, on Mesa's no-op driver: here the software
// rasteriser's own code and buffers are part of the process.)
TEST(RenderedLevel, MemoryStaysFlatFromTheFirstArenaToTheEnd)
{
    std::string error;
    // Made before the runner so that the platform installs the renderer, and outlives it.
    std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::Create(kMemoryWidth, kMemoryHeight, error);
    ASSERT_TRUE(context) << error;
    engine::Options options;
    options.Headless = true;
    options.Autoplay = true;
    options.Level = kMemoryLevel;
    options.LastLevel = kMemoryLevel;
    options.Seed = 1;
    options.ContentDir = POPSHOT_CONTENT_DIR;
    options.Width = kMemoryWidth;
    options.Height = kMemoryHeight;
    engine::Runner runner(options);
    ASSERT_TRUE(runner.Boot(game::RegisterGame, error)) << error;
    engine::Engine& engine = runner.GetEngine();
    engine::Renderer* renderer = engine.GetSystem<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    renderer->SetTarget(context->Framebuffer(), kMemoryWidth, kMemoryHeight);

    double heapAfterArena = -1.0;
    double residentAfterArena = -1.0;
    std::int64_t frame = 0;
    for (; frame < kMemoryFrameLimit && !runner.Autoplay()->Finished(); ++frame) {
        renderer->SetEnabled(frame % kMemoryDrawEvery == 0);
        runner.RunFrames(1);
        if (heapAfterArena < 0.0 && frame % 30 == 0 && AnArenaIsFinished(engine)) {
            heapAfterArena = LiveHeapMegabytes();
            residentAfterArena = testing_support::ResidentMegabytes();
        }
    }
    ASSERT_TRUE(runner.Autoplay()->Finished()) << "the bot did not finish level " << kMemoryLevel << " in " << frame << " frames";
    ASSERT_GE(heapAfterArena, 0.0) << "no arena finished";
    const double heapAtEnd = LiveHeapMegabytes();
    EXPECT_LT(heapAtEnd, heapAfterArena + kMemoryMarginMegabytes)
        << "live heap grew from " << heapAfterArena << " MB after the first arena to " << heapAtEnd << " MB";
    if (testing_support::UnderSanitizer())
        return;
    const double residentAtEnd = testing_support::ResidentMegabytes();
    EXPECT_LT(residentAtEnd, residentAfterArena + kMemoryMarginMegabytes)
        << "resident size grew from " << residentAfterArena << " MB after the first arena to " << residentAtEnd << " MB";
}
