// Drawing a busy arena: 30 humanoids of 9 swelling parts, 50 props, 200 particles and a full
// interface. Reports the CPU side of one frame in milliseconds, as a share of the 16.7 ms budget
// of 60 frames per second, and the draw calls it takes.
//
// With Mesa's software renderer the drawing thread also runs the vertex stage, which a phone's
// GPU does; GALLIUM_NOOP=1 swaps in Mesa's no-op driver so the timing is the CPU side alone:
//   GALLIUM_NOOP=1 build/release/bench/RenderBench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "game/RegisterGame.h"
#include "game/shop/SkinEtryButton.h"
#include "platform/app/RegisterPlatform.h"
#include "platform/app/Runner.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/AutoplayDriver.h"
#include "platform/core/Environment.h"
#include "platform/input/Input.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkyGradient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kBudgetMilliseconds = 1000.0 / 60.0;

// Resident set size of this process in megabytes.
double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Arena {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<Engine> engine;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<MeshRenderer*> parts;
    Renderer* renderer = nullptr;
    std::int64_t frame = 0;

    bool Build(std::string& error)
    {
        context = OffscreenContext::Create(kWidth, kHeight, error);
        if (!context)
            return false;
        engine = std::make_unique<Engine>();
        RegisterPlatform(engine->GetRegistry());
        game::RegisterGame(engine->GetRegistry());
        AssetDatabase& assets = engine->AddSystem(std::make_unique<AssetDatabase>(*engine, POPSHOT_CONTENT_DIR));
        InstallPlatform(*engine);
        engine->GetInput().SetScreenSize({kWidth, kHeight});
        renderer = engine->GetSystem<Renderer>();
        renderer->SetTarget(context->Framebuffer(), kWidth, kHeight);

        GameObject& camera = engine->CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 6, -12});
        camera.GetTransform().SetEulerAngles({22, 0, 0});
        camera.AddComponent<Camera>();
        camera.AddComponent<SkyGradient>();
        engine->CreateObject("Sun").AddComponent<Light>().GetTransform().SetEulerAngles({50, 30, 0});
        Add("Plane", Material::Create(ShaderKind::Lit, {0.45f, 0.7f, 0.4f, 1}), {0, 0, 8}, {4, 1, 4});
        Humanoids();
        Props();
        Particles();
        Interface();
        // A level's scenery strip, its finish gate and the rider's cart, as a shipped level shows them.
        for (const char* key : {"scenery/Meadow", "route/FinishGate", "player/Cart"})
            if (!assets.Instantiate(key)) {
                error = std::string("no ") + key;
                return false;
            }
        return true;
    }

    MeshRenderer& Add(const std::string& mesh, std::shared_ptr<Material> material, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f),
                      Transform* parent = nullptr)
    {
        materials.push_back(material);
        GameObject& object = engine->CreateObject(mesh, parent);
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalScale(scale);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(Primitives::Find(mesh));
        renderer.SetSharedMaterial(0, Ref<Material>(material.get()));
        return renderer;
    }

    void Humanoids()
    {
        const std::shared_ptr<Material> skin = Material::Create(ShaderKind::Lit, {0.95f, 0.55f, 0.45f, 1});
        const struct {
            const char* mesh;
            glm::vec3 at;
        } body[9] = {{"Humanoid/Head", {0, 1.62f, 0}},      {"Humanoid/Body", {0, 1.2f, 0}},       {"Humanoid/Pelvis", {0, 0.88f, 0}},
                     {"Humanoid/Arm", {-0.26f, 1.28f, 0}},  {"Humanoid/Arm", {0.26f, 1.28f, 0}},   {"Humanoid/ForeArm", {-0.28f, 0.97f, 0}},
                     {"Humanoid/ForeArm", {0.28f, 0.97f, 0}}, {"Humanoid/Leg", {-0.1f, 0.43f, 0}}, {"Humanoid/Leg", {0.1f, 0.43f, 0}}};
        for (int i = 0; i < 30; ++i) {
            GameObject& enemy = engine->CreateObject("Enemy");
            enemy.GetTransform().SetPosition({(i % 6) * 1.6f - 4.0f, 0.0f, 4.0f + (i / 6) * 2.0f});
            for (const auto& part : body) {
                MeshRenderer& renderer = Add(part.mesh, skin, part.at, glm::vec3(1.0f), &enemy.GetTransform());
                // Each part tints on its own, as the damage setter's private copy does.
                renderer.GetMaterial(0)->SetFloat("_Change", 0.0f);
                parts.push_back(&renderer);
            }
        }
    }

    void Props()
    {
        const char* meshes[] = {"Box", "Cylinder", "Sphere", "Cone", "Capsule"};
        const Color colors[] = {{0.8f, 0.3f, 0.2f, 1}, {0.3f, 0.4f, 0.8f, 1}, {0.9f, 0.8f, 0.3f, 1}};
        for (int i = 0; i < 50; ++i)
            Add(meshes[i % 5], Material::Create(ShaderKind::Lit, colors[i % 3]), {(i % 10) * 1.2f - 6.0f, 0.5f, 14.0f + (i / 10) * 1.5f});
    }

    void Particles()
    {
        for (int i = 0; i < 10; ++i) {
            GameObject& pop = engine->CreateObject("Pop");
            pop.GetTransform().SetPosition({i * 0.8f - 4.0f, 1.5f, 6.0f});
            ParticleSystem& effect = pop.AddComponent<ParticleSystem>();
            effect.StartLifetime = {1000.0f, 1000.0f};
            effect.StartSpeed = {0.0f, 0.0f};
            effect.Play();
        }
    }

    void Interface()
    {
        GameObject& root = engine->CreateObject("Hud");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        const auto element = [&](glm::vec2 at, glm::vec2 size) -> GameObject& {
            GameObject& object = engine->CreateObject("Element", &root.GetTransform());
            RectTransform& rect = object.AddComponent<RectTransform>();
            rect.SizeDelta = size;
            rect.SetAnchoredPosition(at);
            return object;
        };
        for (int i = 0; i < 30; ++i) {
            Image& image = element({(i % 6) * 170.0f - 425.0f, 880.0f - (i / 6) * 90.0f}, {150, 80}).AddComponent<Image>();
            image.Sprite = i % 3 == 0 ? "Rounded" : i % 3 == 1 ? "Icons/Coin" : "Icons/Skull";
            image.DrawMode = i % 5 == 0 ? ImageMode::Filled : ImageMode::Simple;
            image.Fill = FillMethod::Radial360;
            image.FillAmount = 0.6f;
        }
        const char* labels[] = {"LEVEL 12", "+7", "1250", "TAP TO PLAY", "SHOP", "NO THANKS", "x2", "HEADSHOT"};
        for (int i = 0; i < 16; ++i) {
            Text& text = element({0.0f, -200.0f - i * 60.0f}, {900, 60}).AddComponent<Text>();
            text.Value = labels[i % 8];
            text.FontSize = 48;
        }
    }

    // A frame of play: parts swell and tint, then the renderer draws.
    double DrawFrame()
    {
        ++frame;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const float phase = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
            parts[i]->SetBlendShapeWeight(0, 50.0f + 50.0f * std::sin(phase));
            parts[i]->SharedMaterial(0)->SetFloat("_Change", 0.5f + 0.5f * std::sin(phase));
        }
        engine->Step(Time::kTicksPerSecond / 60);
        return renderer->Stats().CpuMilliseconds;
    }
};

void BM_DrawBusyArena(benchmark::State& state)
{
    Arena arena;
    std::string error;
    if (!arena.Build(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double total = 0.0;
    double whole = 0.0;
    double wall = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        arena.renderer->SetEnabled(false);
        const double frameBefore = ThreadSeconds();
        arena.DrawFrame();
        const double update = ThreadSeconds() - frameBefore;
        // The time this thread spends in the renderer's frame: our work and the driver's command
        // processing, not the time the software rasteriser's own threads take. That work is waited
        // for outside the timed part.
        const double cpuBefore = ThreadSeconds();
        const auto started = std::chrono::steady_clock::now();
        arena.renderer->RenderFrame();
        const double seconds = ThreadSeconds() - cpuBefore;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() * 1000.0;
        state.SetIterationTime(seconds);
        total += seconds * 1000.0;
        whole += (update + seconds) * 1000.0;
        ++frames;
        arena.context->ReadPixels();
    }
    const double perFrame = total / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["ms_per_frame"] = perFrame;
    state.counters["wall_ms"] = wall / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["budget_ratio"] = perFrame / kBudgetMilliseconds;
    // Update, physics and drawing: what the frame costs, not only its drawing.
    state.counters["whole_frame_ms"] = whole / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["draw_calls"] = arena.renderer->Stats().DrawCalls;
    state.counters["renderers"] = arena.renderer->Stats().Objects;
    state.counters["particles"] = arena.renderer->Stats().Particles;
}
BENCHMARK(BM_DrawBusyArena)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A headless run of the shipped game on level, seeded, drawn off screen.
Options RenderedOptions(int level)
{
    Options options;
    options.Headless = true;
    options.Level = level;
    options.Seed = 1;
    options.ContentDir = POPSHOT_CONTENT_DIR;
    options.Screenshot = "unused.png";
    return options;
}

// The shipped game booted with the off-screen renderer drawing its frames.
struct RenderedRun {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<Runner> runner;
    Renderer* renderer = nullptr;

    bool Boot(const Options& options, std::string& error)
    {
        runner = std::make_unique<Runner>(options);
        context = OffscreenContext::Create(kWidth, kHeight, error);
        if (!context || !runner->Boot(game::RegisterGame, error))
            return false;
        // With a GL context current, the platform installs the renderer itself.
        renderer = runner->GetEngine().GetSystem<Renderer>();
        if (!renderer) {
            error = "no renderer";
            return false;
        }
        renderer->SetTarget(context->Framebuffer(), kWidth, kHeight);
        return true;
    }
};

// Whole frames of the shipped level 10 played by the bot with the off-screen renderer on: the
// thread's CPU for update, physics and drawing together, as shares of the 16.7 ms budget. Spikes
// matter as much as the typical frame, so the 99th percentile and the worst frame are reported.
void BM_WholeFrameLevel10(benchmark::State& state)
{
    for (auto _ : state) {
        Options options = RenderedOptions(10);
        options.Autoplay = true;
        options.LastLevel = 10;
        RenderedRun rendered;
        std::string error;
        if (!rendered.Boot(options, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Runner& runner = *rendered.runner;
        Engine& engine = runner.GetEngine();
        std::vector<double> frames;
        double peakMegabytes = 0.0;
        // Where the worst frames fall, so a spike can be found again (frame index: 60 per second).
        std::vector<std::pair<double, std::int64_t>> worst;
        for (std::int64_t run = 0; run < 60 * 60 * 15 && !runner.Autoplay()->Finished(); ++run) {
            const double before = ThreadSeconds();
            runner.RunFrames(1);
            frames.push_back((ThreadSeconds() - before) * 1000.0);
            worst.emplace_back(frames.back(), run);
            if (run % 600 == 0) {
                peakMegabytes = std::max(peakMegabytes, ResidentMegabytes());
                if (std::getenv("POPSHOT_BENCH_MEMORY"))
                    std::fprintf(stderr, "frame %ld: %.1f MB, %zu objects\n", static_cast<long>(run), ResidentMegabytes(), engine.ObjectCount());
            }
        }
        std::sort(frames.begin(), frames.end());
        std::sort(worst.rbegin(), worst.rend());
        for (std::size_t i = 0; i < std::min<std::size_t>(worst.size(), 5); ++i) {
            state.counters["worst" + std::to_string(i + 1) + "_frame"] = static_cast<double>(worst[i].second);
            state.counters["worst" + std::to_string(i + 1) + "_ms"] = worst[i].first;
        }
        const double p99 = frames[frames.size() * 99 / 100];
        state.SetIterationTime(p99 / 1000.0);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = p99;
        state.counters["max_ms"] = frames.back();
        state.counters["p99_of_budget"] = p99 / kBudgetMilliseconds;
        state.counters["max_of_budget"] = frames.back() / kBudgetMilliseconds;
        state.counters["peak_rss_mb"] = std::max(peakMegabytes, ResidentMegabytes());
    }
}
BENCHMARK(BM_WholeFrameLevel10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The alternative to swelling in the vertex shader: deforming every part on the CPU each frame.
void BM_SwellOnTheCpu(benchmark::State& state)
{
    Engine engine;
    RegisterPlatform(engine.GetRegistry());
    std::vector<MeshRenderer*> parts;
    const char* meshes[] = {"Humanoid/Head", "Humanoid/Body", "Humanoid/Pelvis", "Humanoid/Arm", "Humanoid/ForeArm", "Humanoid/Leg"};
    for (int i = 0; i < 270; ++i) {
        MeshRenderer& renderer = engine.CreateObject("Part").AddComponent<MeshRenderer>();
        renderer.SetMesh(Primitives::Find(meshes[i % 6]));
        parts.push_back(&renderer);
    }
    float weight = 0.0f;
    for (auto _ : state) {
        weight += 1.0f;
        for (MeshRenderer* part : parts) {
            part->SetBlendShapeWeight(0, weight);
            benchmark::DoNotOptimize(part->DeformedPositions().data());
        }
    }
}
BENCHMARK(BM_SwellOnTheCpu)->Unit(benchmark::kMillisecond);

// The shop screen as a player opens it: the shipped game started fresh (level 1, a temporary data
// folder), its start screen left idle for a few seconds, then a tap on SHOP. Reported: the frames
// that open the shop (its three pages and 27 items built, filled from the catalogue and laid out)
// the first time in the process and on later opens, and every frame of a flick to the next page,
// each the main thread's CPU for update and drawing, as shares of the 16.7 ms budget. Work handed
// to a worker thread is not the frame's. Run it with GALLIUM_NOOP=1 as above.
void BM_ShopOpenAndSwipe(benchmark::State& state)
{
    RenderedRun rendered;
    std::string error;
    if (!rendered.Boot(RenderedOptions(1), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Runner& runner = *rendered.runner;
    Engine& engine = runner.GetEngine();
    Renderer* renderer = rendered.renderer;
    const auto frame = [&] {
        const double before = ThreadSeconds();
        runner.RunFrames(1);
        const double milliseconds = (ThreadSeconds() - before) * 1000.0;
        rendered.context->ReadPixels();
        return milliseconds;
    };
    const auto centreOf = [&](GameObject& object) { return object.GetComponent<RectTransform>()->ScreenRect().Center(); };
    // A tap: the button answers as the finger lifts; returns the worst of that frame and the next.
    const auto tap = [&](glm::vec2 at) {
        engine.GetInput().PressFinger(0, at);
        frame();
        engine.GetInput().ReleaseFinger(0);
        return std::max(frame(), frame());
    };
    for (int i = 0; i < 60 * 4; ++i)
        frame();
    GameObject* entry = engine.Find("ShopButton");
    if (!entry || !entry->ActiveInHierarchy()) {
        state.SkipWithError("no shop button on the start screen");
        return;
    }
    const glm::vec2 shopButton = centreOf(*entry);
    // The first open is the player's first in this process; whether the template was read ahead
    // while the start screen idled is part of what it measures.
    const game::SkinEtryButton* button = entry->GetComponent<game::SkinEtryButton>();
    state.counters["read_ahead"] = button && button->IsShopReadAhead() ? 1 : 0;
    double firstOpen = 0.0, open = 0.0, swipeWorst = 0.0, swipeTotal = 0.0;
    std::int64_t opened = 0, swipeFrames = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        // The scroller lays out its pages 0.02 s in: those frames open the shop too.
        const double opening = std::max({tap(shopButton), frame(), frame()});
        GameObject* shop = engine.Find("ShopScreen");
        if (!shop) {
            state.SkipWithError("SHOP opened nothing");
            return;
        }
        double& worstOpen = opened == 0 ? firstOpen : open;
        worstOpen = std::max(worstOpen, opening);
        ++opened;
        const glm::vec2 start(kWidth * 0.5f, kHeight * 0.5f);
        engine.GetInput().PressFinger(0, start);
        double worst = frame();
        for (int i = 1; i <= 5; ++i) {
            engine.GetInput().MoveFinger(0, start - glm::vec2(30.0f * i, 0.0f));
            worst = std::max(worst, frame());
        }
        engine.GetInput().ReleaseFinger(0);
        drawCalls = renderer->Stats().DrawCalls;
        for (int i = 0; i < 60; ++i) {
            const double milliseconds = frame();
            worst = std::max(worst, milliseconds);
            swipeTotal += milliseconds;
            ++swipeFrames;
        }
        swipeWorst = std::max(swipeWorst, worst);
        state.SetIterationTime((opening + worst) / 1000.0);
        tap(centreOf(shop->GetTransform().Find("Header/Back")->Owner()));
        for (int i = 0; i < 10; ++i)
            frame();
    }
    state.counters["first_open_ms"] = firstOpen;
    state.counters["first_open_of_budget"] = firstOpen / kBudgetMilliseconds;
    state.counters["open_ms"] = open;
    state.counters["open_of_budget"] = open / kBudgetMilliseconds;
    state.counters["swipe_worst_ms"] = swipeWorst;
    state.counters["swipe_worst_of_budget"] = swipeWorst / kBudgetMilliseconds;
    state.counters["swipe_mean_ms"] = swipeTotal / static_cast<double>(std::max<std::int64_t>(swipeFrames, 1));
    state.counters["opened"] = static_cast<double>(opened);
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_ShopOpenAndSwipe)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}

BENCHMARK_MAIN();
