// Ten dynamite barrels going off in a chain among 30 shipped enemies: the time of each frame that
// holds a blast (its physics step, the blast's queries, pushes and bursts), against the 20 ms step.
// Frames are timed in the thread's CPU time, so a busy machine does not count against them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "game/RegisterGame.h"
#include "game/enemies/Enemy.h"
#include "game/hazards/TNT.h"
#include "platform/app/RegisterPlatform.h"
#include "platform/app/Runner.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"

namespace {

constexpr int kBlastBenchEnemies = 30;
constexpr int kBlastBenchBarrels = 10;
constexpr double kBlastBenchStepMs = 20.0;

double BlastBenchCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct BlastArena {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::vector<engine::Ref<game::TNT>> barrels;
    std::int64_t frame = 0;

    BlastArena()
    {
        engine::RegisterPlatform(engine->GetRegistry());
        game::RegisterGame(engine->GetRegistry());
        auto& assets = engine->AddSystem(std::make_unique<engine::AssetDatabase>(*engine, POPSHOT_CONTENT_DIR));
        engine::InstallPlatform(*engine);
        std::vector<engine::ContentError> errors;
        assets.LoadLayers(errors);
        engine::GameObject& ground = engine->CreateObject("Ground");
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().Size = {60.0f, 1.0f, 60.0f};
        // Enemies in two rows on either side of the barrel line, each within reach of a barrel or two.
        // Barrels go off in the arena being fought, where every enemy is awake: none of them rests.
        for (int i = 0; i < kBlastBenchEnemies; ++i) {
            engine::GameObject* enemy = assets.Instantiate("enemies/Grunt");
            enemy->GetTransform().SetPosition({(i % 15) * 1.6f - 11.2f, 0.0f, i < 15 ? -1.6f : 1.6f});
            enemy->GetComponent<game::Enemy>()->NeedMove = true;
        }
        for (int i = 0; i < kBlastBenchBarrels; ++i) {
            engine::GameObject* barrel = assets.Instantiate("props/DynamiteBarrel");
            barrel->GetTransform().SetPosition({i * 2.5f - 11.25f, 0.0f, 0.0f});
            barrels.emplace_back(barrel->GetComponent<game::TNT>());
        }
        Frames(30);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine->Step(engine::Runner::FrameTicks(frame++));
    }

    int Standing() const
    {
        return static_cast<int>(std::count_if(barrels.begin(), barrels.end(), [](const auto& barrel) { return barrel && !barrel->Exploded; }));
    }
};

// Each iteration builds the arena, sets the first barrel off and times every frame in which a barrel
// explodes; the reported time is the mean of those frames, the counters their mean and worst share of the step.
void BlastChain(benchmark::State& state)
{
    double worstShare = 0.0;
    double sumShare = 0.0;
    int measured = 0;
    int blasts = 0;
    for (auto _ : state) {
        BlastArena arena;
        double blastSeconds = 0.0;
        int blastFrames = 0;
        for (int frame = 0; frame < 60 * 20 && arena.Standing() > 0; ++frame) {
            const int before = arena.Standing();
            const double start = BlastBenchCpuSeconds();
            if (frame == 0)
                arena.barrels.front()->Babum();
            arena.Frames(1);
            const double seconds = BlastBenchCpuSeconds() - start;
            if (arena.Standing() == before && frame > 0)
                continue;
            blastSeconds += seconds;
            ++blastFrames;
            worstShare = std::max(worstShare, seconds * 1000.0 / kBlastBenchStepMs);
        }
        blasts = blastFrames;
        const double mean = blastFrames ? blastSeconds / blastFrames : 0.0;
        sumShare += mean * 1000.0 / kBlastBenchStepMs;
        ++measured;
        state.SetIterationTime(mean);
    }
    state.counters["mean_share_of_step"] = measured ? sumShare / measured : 0.0;
    state.counters["blast_frames"] = blasts;
    state.counters["worst_share_of_step"] = worstShare;
}

}

BENCHMARK(BlastChain)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
