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
// swelling, with 20 darts of the shipped syringe in flight over them.
struct TemplateArenaScene {
    engine::Engine engine;
    engine::AssetDatabase* assets = nullptr;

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
        const char* looks[] = {"enemies/Grunt", "enemies/Brute", "enemies/Bomber"};
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject& spot = engine.CreateObject("Spot");
            spot.GetTransform().SetPosition({static_cast<float>(i % 6) * 2.0f - 5.0f, 0.0f, 40.0f + static_cast<float>(i / 6) * 2.0f});
            engine::GameObject* enemy = assets->Instantiate(looks[i % 3], &spot.GetTransform());
            enemy->GetComponent<game::Enemy>()->IsOnThisArena();
            if (i % 3 == 0)
                for (auto* part : enemy->GetComponentsInChildren<game::CharacterPartController>())
                    part->StartSequence(part->DelayDayDamage(0.0f));
        }
        for (int i = 0; i < 60; ++i)
            engine.Step(engine::Time::kFixedStepTicks);
        for (auto* part : engine.FindComponents<game::CharacterPartController>())
            if (part->WasHit())
                part->CurentHp = 20.0f;
    }

    // Darts launched high over the crowd so they stay in flight for the whole measurement.
    void Volley()
    {
        for (engine::Ref<game::Bulet>& dart : darts)
            if (dart)
                engine.Destroy(dart->Object());
        darts.clear();
        for (int i = 0; i < kDarts; ++i) {
            engine::GameObject* copy = assets->Instantiate("shooting/darts/Syringe");
            auto* dart = copy->GetComponent<game::Bulet>();
            const glm::vec3 direction = glm::normalize(glm::vec3(0.02f * static_cast<float>(i - kDarts / 2), 0.05f, 1.0f));
            dart->GetTransform().SetPositionAndRotation({static_cast<float>(i % 5) - 2.0f, 6.0f + static_cast<float>(i / 5), -200.0f},
                                                        engine::LookRotation(-direction));
            dart->FlayDirection = direction;
            dart->Flay();
            darts.emplace_back(dart);
        }
    }

    static constexpr int kDarts = 20;
    std::vector<engine::Ref<game::Bulet>> darts;
};

void BM_TemplateArenaFixedStep(benchmark::State& state)
{
    TemplateArenaScene scene;
    scene.Volley();
    int step = 0;
    for (auto _ : state) {
        // A dart crosses the 400 m in about twelve seconds; a fresh volley before the first lands.
        if (++step % 500 == 0) {
            state.PauseTiming();
            scene.Volley();
            state.ResumeTiming();
        }
        scene.engine.Step(engine::Time::kFixedStepTicks);
    }
    int flying = 0;
    for (const auto& dart : scene.darts)
        flying += dart && dart->CanDamage ? 1 : 0;
    state.counters["enemies"] = kEnemies;
    state.counters["darts_in_flight"] = flying;
    state.counters["budget_ratio"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.020,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TemplateArenaFixedStep)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
