// Template instantiation against parsing alone, and the engine's Update dispatch against a bare
// loop of virtual calls over the same components.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace {

// Update adds a fixed Speed per call and reads no clock, so it does the same work in a frame of
// zero ticks.
class Spinner : public engine::Component {
public:
    float Speed = 1.0f;
    float Angle = 0.0f;
    engine::Ref<engine::GameObject> Target;
    void Update() override { Angle += Speed; }
};

void RegisterSpinner(engine::Registry& registry)
{
    // These strings are the keys the template below uses: its "type", "Speed" and "Target" entries
    // have to match them.
    registry.Component<Spinner>("Spinner").Field("Speed", &Spinner::Speed).Field("Angle", &Spinner::Angle).Field("Target", &Spinner::Target);
}

// A root with 999 descendants in groups of ten, each with a component and a reference.
std::string ThousandObjectTemplate()
{
    nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    // 111 groups of one node and 8 leaves give 111 * 9 = 999 descendants; the 888 leaves carry the
    // Spinner, whose Target names the leaf's own group node.
    for (int group = 0; group < 111; ++group) {
        nlohmann::json node = {{"name", "G" + std::to_string(group)}, {"position", {group, 0, 0}}, {"children", nlohmann::json::array()}};
        for (int leaf = 0; leaf < 8; ++leaf)
            node["children"].push_back({{"name", "L" + std::to_string(leaf)},
                                        {"position", {0, leaf, 0}},
                                        {"rotation", {0, 45, 0}},
                                        {"components", {{{"type", "Spinner"}, {"Speed", 2.5}, {"Target", "G" + std::to_string(group)}}}}});
        root["children"].push_back(node);
    }
    return root.dump();
}

void ParseOnly(benchmark::State& state)
{
    // The text is built once, outside the timed loop; freeing the parsed tree at the end of each
    // pass is timed with the parse.
    const std::string text = ThousandObjectTemplate();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(ParseOnly)->Unit(benchmark::kMicrosecond);

void Instantiate(benchmark::State& state)
{
    // Parsed ahead of the loop, so this figure holds no parsing and can be set beside ParseOnly's.
    const nlohmann::json node = nlohmann::json::parse(ThousandObjectTemplate());
    engine::Engine engine;
    RegisterSpinner(engine.GetRegistry());
    auto& assets = engine.AddSystem(std::make_unique<engine::AssetDatabase>(engine, "."));
    for (auto _ : state) {
        engine::GameObject* root = assets.Instantiate(node, "bench", nullptr);
        benchmark::DoNotOptimize(root);
        // Removing the tree and running a frame stay out of the time; without the removal each
        // pass would leave another thousand objects in the engine.
        state.PauseTiming();
        engine.Destroy(*root);
        engine.Step(16667);
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate)->Unit(benchmark::kMicrosecond);

constexpr int kComponents = 10000;

void EngineUpdateDispatch(benchmark::State& state)
{
    engine::Engine engine;
    for (int i = 0; i < kComponents; ++i)
        engine.CreateObject("S").AddComponent<Spinner>();
    // One ordinary frame before the loop keeps first-frame work out of the measurement.
    engine.Step(16667);
    for (auto _ : state)
        engine.Step(0);  // a frame with no physics step: Update and LateUpdate dispatch only
}
BENCHMARK(EngineUpdateDispatch)->Unit(benchmark::kMicrosecond);

void PlainVirtualLoop(benchmark::State& state)
{
    // The engine is here to own the components and is never stepped, so the loop makes the 10,000
    // virtual calls with no engine frame around them.
    engine::Engine engine;
    std::vector<engine::Component*> components;
    for (int i = 0; i < kComponents; ++i)
        components.push_back(&engine.CreateObject("S").AddComponent<Spinner>());
    for (auto _ : state) {
        for (engine::Component* component : components)
            component->Update();
        // Makes the compiler assume the Angle values are read, so it cannot drop the stores.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
