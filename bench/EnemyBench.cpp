// The fixed step of an arena with 30 active enemies: walking at the player, their ragdolls following
// the pose, a third of them swelling from an injection. Reported against the 20 ms step budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/RegisterGame.h"
#include "game/enemies/CharacterPartController.h"
#include "game/enemies/DamagiablePart.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartController.h"
#include "game/enemies/EnemyPartVisualInflare.h"
#include "game/flow/Player.h"
#include "platform/app/RegisterPlatform.h"
#include "game/shooting/Bulet.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ragdoll/HumanoidRagdoll.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace {

using game::BodyPartType;
using Set = game::EnemyPartController;

constexpr int kEnemies = 30;

// Body part → slot on the part set and the ragdoll muscles that carry its hit zones.
struct PartLayout {
    BodyPartType type;
    engine::Ref<game::CharacterPartController> Set::*slot;
    std::vector<int> muscles;
    const char* mesh;
};

const std::vector<PartLayout>& Layout()
{
    static const std::vector<PartLayout> layout = {
        {BodyPartType::Taze, &Set::Taze, {0}, "Humanoid/Pelvis"},       {BodyPartType::Body, &Set::Body, {1}, "Humanoid/Body"},
        {BodyPartType::Head, &Set::Head, {2}, "Humanoid/Head"},         {BodyPartType::LHand, &Set::LHand, {3}, "Humanoid/Arm"},
        {BodyPartType::LForeArm, &Set::LForeArm, {4}, "Humanoid/ForeArm"}, {BodyPartType::RHand, &Set::RHand, {5}, "Humanoid/Arm"},
        {BodyPartType::RForeArm, &Set::RForeArm, {6}, "Humanoid/ForeArm"}, {BodyPartType::LLeg, &Set::LLeg, {7, 8}, "Humanoid/Leg"},
        {BodyPartType::RLeg, &Set::RLeg, {9, 10}, "Humanoid/Leg"},
    };
    return layout;
}

game::Enemy& BuildEnemy(engine::Engine& engine, const glm::vec3& position, bool swelling)
{
    engine::GameObject& root = engine.CreateObject("Enemy");
    root.GetTransform().SetPosition(position);
    engine::Ragdoll& ragdoll = engine::BuildHumanoidRagdoll(root);
    auto& set = root.AddComponent<Set>();
    set.pupet = &ragdoll;
    for (const PartLayout& entry : Layout()) {
        engine::GameObject& bone = ragdoll.Muscles[static_cast<std::size_t>(entry.muscles.front())].Bone->Object();
        engine::GameObject& look = engine.CreateObject("Look", &bone.GetTransform());
        look.GetTransform().SetLocalPosition(glm::vec3(0.0f));
        auto& renderer = look.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(engine::Primitives::Find(entry.mesh));
        auto& part = look.AddComponent<game::CharacterPartController>();
        part.PartType = entry.type;
        part.VisualEfect = &look.AddComponent<game::EnemyPartVisualInflare>();
        for (int muscle : entry.muscles) {
            engine::Rigidbody* body = ragdoll.Muscles[static_cast<std::size_t>(muscle)].Bone.Get();
            auto& zone = body->Object().AddComponent<game::DamagiablePart>();
            zone.referencesRigs = body;
            part.Parts.push_back(&zone);
        }
        set.*entry.slot = &part;
        if (swelling)
            part.StartSequence(part.DelayDayDamage(0.0f));
    }
    auto& enemy = root.AddComponent<game::Enemy>();
    enemy.Parts = &set;
    enemy.MoveSpeed = 0.5f;
    enemy.AtackDelay = 2.0f;
    return enemy;
}

struct ArenaScene {
    engine::Engine engine;

    ArenaScene()
    {
        engine::RegisterPlatform(engine.GetRegistry());
        game::RegisterGame(engine.GetRegistry());
        engine::InstallPlatform(engine);
        engine::GameObject& ground = engine.CreateObject("Ground");
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.GetTransform().SetLocalScale({200.0f, 1.0f, 200.0f});
        ground.AddComponent<engine::BoxCollider>();
        engine.CreateObject("Player").AddComponent<game::Player>();
        for (int i = 0; i < kEnemies; ++i) {
            const glm::vec3 at(static_cast<float>(i % 6) * 2.0f - 5.0f, 0.0f, 40.0f + static_cast<float>(i / 6) * 2.0f);
            game::Enemy& enemy = BuildEnemy(engine, at, i % 3 == 0);
            enemy.IsOnThisArena();
        }
        // Past the injection delay, so the swelling ones are gliding.
        for (int i = 0; i < 60; ++i)
            engine.Step(engine::Time::kFixedStepTicks);
        for (auto* part : engine.FindComponents<game::CharacterPartController>())
            if (part->WasHit())
                part->CurentHp = 20.0f;
    }
};

void BM_ArenaFixedStep(benchmark::State& state)
{
    ArenaScene scene;
    for (auto _ : state)
        scene.engine.Step(engine::Time::kFixedStepTicks);
    state.counters["enemies"] = kEnemies;
    // Seconds per step over the 0.02 s budget.
    state.counters["budget_ratio"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.020,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ArenaFixedStep)->Unit(benchmark::kMillisecond);

}

namespace {

// The shipped enemy templates (Grunt, Brute, Bomber in turn) walking at the rider, a third of them
// swelling, with darts of the shipped syringe aimed into the crowd: parts are hit, swell, burst and
// enemies die. A crowd that has mostly died is replaced, outside the timed part.
struct TemplateArenaScene {
    engine::Engine engine;
    engine::AssetDatabase* assets = nullptr;
    std::vector<engine::Ref<game::Enemy>> crowd;
    std::vector<engine::Ref<engine::GameObject>> spots;
    int deaths = 0;
    int hits = 0;
    int bursts = 0;

    TemplateArenaScene()
    {
        engine::RegisterPlatform(engine.GetRegistry());
        game::RegisterGame(engine.GetRegistry());
        assets = &engine.AddSystem(std::make_unique<engine::AssetDatabase>(engine, POPSHOT_CONTENT_DIR));
        engine::InstallPlatform(engine);
        std::vector<engine::ContentError> errors;
        assets->LoadLayers(errors);
        engine::GameObject& ground = engine.CreateObject("Ground");
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.GetTransform().SetLocalScale({200.0f, 1.0f, 200.0f});
        ground.AddComponent<engine::BoxCollider>();
        engine.CreateObject("Player").AddComponent<game::Player>().CurentHealth = 1.0e9f;
        Populate();
    }

    void Populate()
    {
        for (engine::Ref<engine::GameObject>& spot : spots)
            if (spot)
                engine.Destroy(*spot);
        spots.clear();
        crowd.clear();
        const char* looks[] = {"enemies/Grunt", "enemies/Brute", "enemies/Bomber"};
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject& spot = engine.CreateObject("Spot");
            spot.GetTransform().SetPosition({static_cast<float>(i % 6) * 2.0f - 5.0f, 0.0f, 40.0f + static_cast<float>(i / 6) * 2.0f});
            engine::GameObject* enemy = assets->Instantiate(looks[i % 3], &spot.GetTransform());
            auto* fighter = enemy->GetComponent<game::Enemy>();
            fighter->IsOnThisArena();
            crowd.emplace_back(fighter);
            spots.emplace_back(&spot);
            if (i % 3 == 0)
                for (auto* part : enemy->GetComponentsInChildren<game::CharacterPartController>())
                    part->StartSequence(part->DelayDayDamage(0.0f));
        }
        for (int i = 0; i < 60; ++i)
            engine.Step(engine::Time::kFixedStepTicks);
    }

    int Burst() const
    {
        int burst = 0;
        for (const auto& enemy : crowd)
            if (enemy)
                for (const auto* part : enemy->Object().GetComponentsInChildren<game::CharacterPartController>(true))
                    burst += part->IsAlive ? 0 : 1;
        return burst;
    }

    int Living() const
    {
        int living = 0;
        for (const auto& enemy : crowd)
            living += enemy && enemy->IsAlive() ? 1 : 0;
        return living;
    }

    // One dart thrown from a few metres in front of a living enemy at its chest.
    void Throw(int index)
    {
        std::vector<game::Enemy*> living;
        for (const auto& enemy : crowd)
            if (enemy && enemy->IsAlive())
                living.push_back(enemy.Get());
        if (living.empty())
            return;
        const glm::vec3 target = living[static_cast<std::size_t>(index) % living.size()]->GetTransform().Position() + glm::vec3(0.0f, 1.3f, 0.0f);
        const glm::vec3 from = target + glm::vec3(0.3f * static_cast<float>(index % 3 - 1), 0.4f, -5.0f);
        const glm::vec3 direction = glm::normalize(target - from);
        engine::GameObject* copy = assets->Instantiate("shooting/darts/Syringe");
        auto* dart = copy->GetComponent<game::Bulet>();
        dart->GetTransform().SetPositionAndRotation(from, engine::LookRotation(-direction));
        dart->FlayDirection = direction;
        dart->Flay();
        dart->OnEnemyHited.Add([this](game::Enemy&) { ++hits; });
        engine.Destroy(*copy, 3.0f);
    }

    static constexpr int kDartEverySteps = 5;
};

void BM_TemplateArenaFixedStep(benchmark::State& state)
{
    TemplateArenaScene scene;
    int step = 0;
    for (auto _ : state) {
        if (scene.Living() < kEnemies / 3) {
            state.PauseTiming();
            scene.deaths += kEnemies - scene.Living();
            scene.bursts += scene.Burst();
            scene.Populate();
            state.ResumeTiming();
        }
        if (++step % TemplateArenaScene::kDartEverySteps == 0)
            scene.Throw(step / TemplateArenaScene::kDartEverySteps);
        scene.engine.Step(engine::Time::kFixedStepTicks);
    }
    scene.deaths += kEnemies - scene.Living();
    scene.bursts += scene.Burst();
    state.counters["enemies"] = kEnemies;
    state.counters["dart_hits"] = scene.hits;
    state.counters["bursts"] = scene.bursts;
    state.counters["deaths"] = scene.deaths;
    state.counters["budget_ratio"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.020,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TemplateArenaFixedStep)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
