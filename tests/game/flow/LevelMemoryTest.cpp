// A shipped level played by the bot with the off-screen renderer on must not grow the process: the
// memory after the level stays within a small margin of the memory after its first arena.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "game/RegisterGame.h"
#include "game/route/MovingArena.h"
#include "platform/app/Runner.h"
#include "platform/core/AutoplayDriver.h"
#include "platform/core/Engine.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
// What the level may add after its first arena; drawing that leaked grew by several times this.
constexpr double kMarginMegabytes = 2.0;

// Resident size; under the address sanitizer, whose quarantine holds freed blocks on purpose, the
// bytes the program itself holds on the heap.
double MemoryMegabytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#else
    long pages = 0;
    long resident = 0;
    FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0.0;
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(file);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
#endif
}

TEST(LevelMemory, StaysFlatWithTheRendererOnAfterTheFirstArena)
{
    // Mesa's no-op driver takes the drawing commands without rasterising them: the test measures our
    // buffers and the driver's book-keeping, not the picture.
    setenv("GALLIUM_NOOP", "1", 1);
    std::string error;
    std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::Create(270, 480, error);
    ASSERT_TRUE(context) << error;
    engine::Options options;
    options.Headless = true;
    options.Autoplay = true;
    options.Level = 3;
    options.LastLevel = 3;
    options.Seed = 1;
    options.Screenshot = "unused.png";
    options.Width = 270;
    options.Height = 480;
    engine::Runner runner(options);
    ASSERT_TRUE(runner.Boot(game::RegisterGame, error)) << error;
    engine::Renderer* renderer = runner.GetEngine().GetSystem<engine::Renderer>();
    ASSERT_TRUE(renderer);
    renderer->SetTarget(context->Framebuffer(), 270, 480);

    double afterFirstArena = -1.0;
    bool arenaFinished = false;
    std::set<const game::MovingArena*> heard;
    std::int64_t frame = 0;
    for (; frame < 60 * 60 * 5 && !runner.Autoplay()->Finished(); ++frame) {
        runner.RunFrames(1);
        if (arenaFinished && afterFirstArena < 0.0)
            afterFirstArena = MemoryMegabytes();
        for (game::MovingArena* arena : runner.GetEngine().FindComponents<game::MovingArena>())
            if (heard.insert(arena).second)
                arena->OnFinishedArena.Add(*arena, [&arenaFinished](game::MovingArena&) { arenaFinished = true; });
    }
    ASSERT_TRUE(runner.Autoplay()->Finished()) << "the bot did not finish the level in " << frame << " frames";
    ASSERT_GE(afterFirstArena, 0.0) << "no arena was finished";
    EXPECT_LE(MemoryMegabytes(), afterFirstArena + kMarginMegabytes) << "after the first arena " << afterFirstArena << " MB";
}

}
