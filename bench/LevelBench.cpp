// A whole shipped level played headless by the autoplay bot, as simulated seconds per CPU second,
// and the start-up of the game up to its first playable frame, against a one-second budget.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/RegisterGame.h"
#include "game/flow/GameManager.h"
#include "platform/core/AutoplayDriver.h"
#include "platform/app/Runner.h"

namespace {

constexpr double kFramesPerSecond = 60.0;
constexpr double kBudgetSeconds = 1.0;
// Far beyond any shipped level (the bot gives up on its own after ten minutes).
constexpr std::int64_t kFrameLimit = 60 * 60 * 15;

engine::Options Headless()
{
    engine::Options options;
    options.Headless = true;
    options.ContentDir = POPSHOT_CONTENT_DIR;
    options.Seed = 1;
    return options;
}

void WholeLevel(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    double botSeconds = 0.0;
    bool won = true;
    for (auto _ : state) {
        // Boot is part of the run: a player pays for it as much as for the frames.
        engine::Options options = Headless();
        options.Autoplay = true;
        options.Level = level;
        options.LastLevel = level;
        engine::Runner runner(options);
        std::string error;
        if (!runner.Boot(game::RegisterGame, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (std::int64_t run = 0; run < kFrameLimit && !runner.Autoplay()->Finished(); ++run)
            runner.RunFrames(1);
        state.PauseTiming();
        for (const std::string& text : runner.Autoplay()->TakeLines()) {
            const nlohmann::json line = nlohmann::json::parse(text);
            botSeconds += line.value("sim_seconds", 0.0);
            won = won && line.value("result", "") == "won";
        }
        state.ResumeTiming();
    }
    if (!won)
        state.SkipWithError("the bot did not win the level");
    // The bot's own seconds of play (from the level's start to its result), not the frames run:
    // start-up waits and result screens are not play. Divided by the CPU time of the whole run.
    state.counters["sim_s_per_cpu_s"] = benchmark::Counter(botSeconds, benchmark::Counter::kIsRate);
    state.counters["level_sim_s"] = benchmark::Counter(botSeconds, benchmark::Counter::kAvgIterations);
}

void AddWholeLevel(int level)
{
    benchmark::RegisterBenchmark("WholeLevel", WholeLevel)->Arg(level)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

// From building the engine to the frame in which the game waits for the first tap, against the
// one-second budget: the CPU it costs, and the game and platform clocks' own waits (the remote
// values, the level load), which a window spends in real time.
void StartupToFirstPlayableFrame(benchmark::State& state)
{
    std::int64_t frames = 0;
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        engine::Runner runner(Headless());
        std::string error;
        if (!runner.Boot(game::RegisterGame, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::int64_t run = 0;
        for (; run < kFrameLimit; ++run) {
            const game::GameManager* manager = game::GameManager::Instance();
            if (manager && manager->IsWaitingForTap())
                break;
            runner.RunFrames(1);
        }
        frames += run;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    state.counters["cpu_of_1s_budget"] = cpuSeconds / iterations / kBudgetSeconds;
    state.counters["waits_of_1s_budget"] = static_cast<double>(frames) / kFramesPerSecond / iterations / kBudgetSeconds;
}
BENCHMARK(StartupToFirstPlayableFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}

// The whole-level runs play levels 1, 5, 10 and 30 (the longest shipped level) plus each `--level=N`
// given; every other flag is the benchmark library's.
int main(int argc, char** argv)
{
    std::vector<int> levels = {1, 5, 10, 30};
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with("--level=")) {
            rest.push_back(argv[i]);
            continue;
        }
        const std::string_view number = arg.substr(std::string_view("--level=").size());
        int level = 0;
        const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), level);
        if (fault != std::errc() || end != number.data() + number.size() || level < 1) {
            std::cerr << "LevelBench: --level=N takes a level number from 1, not '" << number << "'\n";
            return 2;
        }
        levels.push_back(level);
    }
    for (int level : levels)
        AddWholeLevel(level);
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
