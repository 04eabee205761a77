// The fixed step of an arena with 30 active enemies: walking at the player, their ragdolls following
// the pose, a third of them swelling from an injection; and of the helicopter finale with its coin
// runners under machine-gun fire. Reported against the 20 ms step budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/RegisterGame.h"
#include "game/enemies/CharacterPartController.h"
#include "game/enemies/DamagiablePart.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartController.h"
#include "game/enemies/EnemyPartVisualInflare.h"
#include "game/finales/EnemyCoin.h"
#include "game/finales/EnemyCoinSpawner.h"
#include "game/finales/FinishHelicopterObjective.h"
#include "game/finales/HelicopterFlayObjective.h"
#include "game/finales/PositionData.h"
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

// A multiple of both 6 and 3: the crowds below stand in five full rows of six, and each choice
// made by i % 3 falls on exactly ten enemies.
constexpr int kEnemies = 30;

// Body part → slot on the part set and the ragdoll muscles that carry its hit zones.
struct PartLayout {
    BodyPartType type;
    // A pointer to member, so BuildEnemy can fill the nine named slots of the part set in one
    // loop.
    engine::Ref<game::CharacterPartController> Set::*slot;
    // Indexes into Ragdoll::Muscles. The first is also the bone the part's mesh hangs from, so the
    // list must not be empty.
    std::vector<int> muscles;
    const char* mesh;
};

const std::vector<PartLayout>& Layout()
{
    // The nine parts cover muscles 0 to 10 once each: a leg takes two muscles, the other parts
    // one. The indexes depend on the order in which BuildHumanoidRagdoll fills its muscles, so a
    // change there has to be followed here.
    static const std::vector<PartLayout> layout = {
        {BodyPartType::Taze, &Set::Taze, {0}, "Humanoid/Pelvis"},       {BodyPartType::Body, &Set::Body, {1}, "Humanoid/Body"},
        {BodyPartType::Head, &Set::Head, {2}, "Humanoid/Head"},         {BodyPartType::LHand, &Set::LHand, {3}, "Humanoid/Arm"},
        {BodyPartType::LForeArm, &Set::LForeArm, {4}, "Humanoid/ForeArm"}, {BodyPartType::RHand, &Set::RHand, {5}, "Humanoid/Arm"},
        {BodyPartType::RForeArm, &Set::RForeArm, {6}, "Humanoid/ForeArm"}, {BodyPartType::LLeg, &Set::LLeg, {7, 8}, "Humanoid/Leg"},
        {BodyPartType::RLeg, &Set::RLeg, {9, 10}, "Humanoid/Leg"},
    };
    return layout;
}

// Builds an enemy in code instead of from a template: the ragdoll first, since its bones carry
// everything else, then for each part a mesh and controller on a child of the bone and a hit zone
// on each muscle's body, and last the Enemy that ties the part set to the root.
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
        // One part can own several zones: the left leg's mesh hangs from muscle 7, but muscles 7
        // and 8 both get a zone that reports to the same controller's list.
        for (int muscle : entry.muscles) {
            engine::Rigidbody* body = ragdoll.Muscles[static_cast<std::size_t>(muscle)].Bone.Get();
            auto& zone = body->Object().AddComponent<game::DamagiablePart>();
            zone.referencesRigs = body;
            part.Parts.push_back(&zone);
        }
        set.*entry.slot = &part;
        // Started on all nine parts of a swelling enemy, after the part has its zones and its
        // visual.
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
            // Six to a row, 2 units apart: enemy 0 stands at x = -5, z = 40 and enemy 29 at x = 5,
            // z = 48, so the crowd is centred on x = 0 and starts well away from the origin.
            const glm::vec3 at(static_cast<float>(i % 6) * 2.0f - 5.0f, 0.0f, 40.0f + static_cast<float>(i / 6) * 2.0f);
            game::Enemy& enemy = BuildEnemy(engine, at, i % 3 == 0);
            enemy.IsOnThisArena();
        }
        // Past the injection delay, so the swelling ones are gliding.
        for (int i = 0; i < 60; ++i)
            engine.Step(engine::Time::kFixedStepTicks);
        // Done once, before timing, and after the steps above, because WasHit picks out the parts
        // whose hit has registered by then.
        for (auto* part : engine.FindComponents<game::CharacterPartController>())
            if (part->WasHit())
                part->CurentHp = 20.0f;
    }
};

void BM_ArenaFixedStep(benchmark::State& state)
{
    // One scene serves the whole run and is never rebuilt, so later iterations time the arena in
    // whatever state the earlier steps left it.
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

// An engine over the shipped content with its layers, and a wide ground to stand on.
engine::AssetDatabase& OpenShippedArena(engine::Engine& engine)
{
    engine::RegisterPlatform(engine.GetRegistry());
    game::RegisterGame(engine.GetRegistry());
    // The engine takes ownership of the database, so the reference returned at the end is good for
    // as long as the engine lives.
    engine::AssetDatabase& assets = engine.AddSystem(std::make_unique<engine::AssetDatabase>(engine, POPSHOT_CONTENT_DIR));
    engine::InstallPlatform(engine);
    std::vector<engine::ContentError> errors;
    assets.LoadLayers(errors);
    engine::GameObject& ground = engine.CreateObject("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.GetTransform().SetLocalScale({200.0f, 1.0f, 200.0f});
    ground.AddComponent<engine::BoxCollider>();
    return assets;
}

// The shipped enemy templates (Grunt, Brute, Bomber in turn) walking at the rider, a third of them
// swelling, with darts of the shipped syringe aimed into the crowd: parts are hit, swell, burst and
// enemies die. A crowd that has mostly died is replaced, outside the timed part.
struct TemplateArenaScene {
    // Declared first, so it is destroyed last, after the references into it below.
    engine::Engine engine;
    engine::AssetDatabase* assets = nullptr;
    // A reference tests false once its enemy is destroyed, so the counts below check it before
    // use.
    std::vector<engine::Ref<game::Enemy>> crowd;
    std::vector<engine::Ref<engine::GameObject>> spots;
    int deaths = 0;
    int hits = 0;
    int bursts = 0;

    TemplateArenaScene()
    {
        assets = &OpenShippedArena(engine);
        // Health far beyond an ordinary value, so that a long run under attack does not end with
        // the player's death.
        engine.CreateObject("Player").AddComponent<game::Player>().CurentHealth = 1.0e9f;
        Populate();
    }

    void Populate()
    {
        // The enemies were created as children of the spots, so destroying a spot takes its enemy
        // along. On the first call the list is empty. Callers must read Living and Burst
        // beforehand, as the old crowd is forgotten here.
        for (engine::Ref<engine::GameObject>& spot : spots)
            if (spot)
                engine.Destroy(*spot);
        spots.clear();
        crowd.clear();
        const char* looks[] = {"enemies/Grunt", "enemies/Brute", "enemies/Bomber"};
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject& spot = engine.CreateObject("Spot");
            spot.GetTransform().SetPosition({static_cast<float>(i % 6) * 2.0f - 5.0f, 0.0f, 40.0f + static_cast<float>(i / 6) * 2.0f});
            // The look and the swelling below both follow i % 3, so the ten that start out
            // swelling are the ten Grunts; Brutes and Bombers swell only from later hits.
            engine::GameObject* enemy = assets->Instantiate(looks[i % 3], &spot.GetTransform());
            auto* fighter = enemy->GetComponent<game::Enemy>();
            fighter->IsOnThisArena();
            crowd.emplace_back(fighter);
            spots.emplace_back(&spot);
            if (i % 3 == 0)
                for (auto* part : enemy->GetComponentsInChildren<game::CharacterPartController>())
                    part->StartSequence(part->DelayDayDamage(0.0f));
        }
        // 60 steps of 20 ms let 1.2 s pass before the new crowd is measured.
        for (int i = 0; i < 60; ++i)
            engine.Step(engine::Time::kFixedStepTicks);
    }

    int Burst() const
    {
        // Counts the dead parts present at the moment of the call; an enemy whose object is
        // already gone adds nothing.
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
        // A destroyed enemy and a dead one still lying there both count as not living, so kEnemies
        // minus this is the crowd's deaths.
        for (const auto& enemy : crowd)
            living += enemy && enemy->IsAlive() ? 1 : 0;
        return living;
    }

    // One dart thrown from a few metres in front of a living enemy at its chest.
    void Throw(int index)
    {
        // Collected afresh for each dart, since enemies die between throws.
        std::vector<game::Enemy*> living;
        for (const auto& enemy : crowd)
            if (enemy && enemy->IsAlive())
                living.push_back(enemy.Get());
        if (living.empty())
            return;
        // The index walks through the living in turn: with 5 left, index 7 picks number 7 % 5 = 2,
        // the third. The 1.3 lifts the aim from the root at the feet to the chest.
        const glm::vec3 target = living[static_cast<std::size_t>(index) % living.size()]->GetTransform().Position() + glm::vec3(0.0f, 1.3f, 0.0f);
        // The start shifts sideways by -0.3, 0 or 0.3 as the index goes round, so successive darts
        // come in at different angles. The fixed -5 in z keeps target and start apart, so
        // normalize never gets a zero vector.
        const glm::vec3 from = target + glm::vec3(0.3f * static_cast<float>(index % 3 - 1), 0.4f, -5.0f);
        const glm::vec3 direction = glm::normalize(target - from);
        engine::GameObject* copy = assets->Instantiate("shooting/darts/Syringe");
        auto* dart = copy->GetComponent<game::Bulet>();
        // The dart is turned to look back along its path, while FlayDirection below holds the true
        // direction of travel; the two have opposite signs.
        dart->GetTransform().SetPositionAndRotation(from, engine::LookRotation(-direction));
        dart->FlayDirection = direction;
        dart->Flay();
        // The callback holds a pointer to this scene and is added before the next step, so hits
        // made while stepping are counted.
        dart->OnEnemyHited.Add([this](game::Enemy&) { ++hits; });
        // The delayed destroy clears darts that miss, so their number does not grow with the
        // length of the run.
        engine.Destroy(*copy, 3.0f);
    }

    // 5 steps of 20 ms make one dart per 0.1 s.
    static constexpr int kDartEverySteps = 5;
};

void BM_TemplateArenaFixedStep(benchmark::State& state)
{
    TemplateArenaScene scene;
    int step = 0;
    for (auto _ : state) {
        // The limit is 30 / 3 = 10: a crowd with 10 living goes on, one with 9 is replaced.
        if (scene.Living() < kEnemies / 3) {
            state.PauseTiming();
            // Both totals are taken before Populate drops the crowd they are counted from.
            scene.deaths += kEnemies - scene.Living();
            scene.bursts += scene.Burst();
            scene.Populate();
            state.ResumeTiming();
        }
        // Steps 5, 10 and 15 throw darts 1, 2 and 3. Creating the dart falls inside the timed
        // part, so it counts towards the budget.
        if (++step % TemplateArenaScene::kDartEverySteps == 0)
            scene.Throw(step / TemplateArenaScene::kDartEverySteps);
        scene.engine.Step(engine::Time::kFixedStepTicks);
    }
    // Adds the crowd still standing at the end; a run that never replaced its crowd would
    // otherwise report no deaths or bursts.
    scene.deaths += kEnemies - scene.Living();
    scene.bursts += scene.Burst();
    state.counters["enemies"] = kEnemies;
    state.counters["dart_hits"] = scene.hits;
    state.counters["bursts"] = scene.bursts;
    state.counters["deaths"] = scene.deaths;
    // The rate divides the simulated seconds by the time measured and the invert flag turns that
    // over. For example, 100 steps in 0.5 s give 2.0 / 0.5 = 4, reported as 0.25: a quarter of the
    // budget. Above 1 the step no longer fits.
    state.counters["budget_ratio"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.020,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TemplateArenaFixedStep)->Unit(benchmark::kMillisecond);

}

namespace {

// The shipped helicopter finale: the helicopter with its spinning rotor, the wedge of shipped coin
// runners charging, and a machine-gun dart (one per 0.1 s, as the gun fires) at the nearest runner's
// chest. When the helicopter has left, the finale is built again outside the timed part.
struct HelicopterFinaleScene {
    engine::Engine engine;
    engine::AssetDatabase* assets = nullptr;
    // Parent of the helicopter and the spawner, so destroying it clears both for the next round.
    engine::Ref<engine::GameObject> root;
    engine::Ref<game::FinishHelicopterObjective> finale;
    int rounds = 0;
    int darts = 0;

    HelicopterFinaleScene()
    {
        assets = &OpenShippedArena(engine);
        engine.CreateObject("Player").AddComponent<game::Player>();
        Arm();
    }

    // Builds one round: drops the previous one, wires the helicopter, spawner and objective
    // together, then steps the engine up to the point where timing may begin. It runs long enough
    // that callers inside a benchmark loop pause the clock around it.
    void Arm()
    {
        // Empty on the constructor's call, when there is no earlier round to remove.
        if (root)
            engine.Destroy(*root);
        engine::GameObject& arena = engine.CreateObject("Heli");
        root = &arena;
        game::FinishHelicopterObjective& objective = arena.AddComponent<game::FinishHelicopterObjective>();
        engine::GameObject* helicopter = assets->Instantiate("finales/Helicopter", &arena.GetTransform());
        objective.Helicopter = helicopter->GetComponent<game::HelicopterFlayObjective>();
        engine::GameObject& spawnerObject = engine.CreateObject("Spawner", &arena.GetTransform());
        spawnerObject.GetTransform().SetLocalPosition({0.0f, 0.0f, 26.0f});
        game::EnemyCoinSpawner& spawner = spawnerObject.AddComponent<game::EnemyCoinSpawner>();
        spawner.DataPosition = assets->Data<game::PositionData>("finales/RunnersWedge");
        spawner.TestEnemy = {"finales/CoinRunner"};
        objective.Spawner = &spawner;
        objective.MinAtackTime = 20.0f;
        objective.DelayToWin = 1.0f;
        finale = &objective;
        // One step between wiring and PlayShooting gives the new components a frame in the engine
        // before the shooting starts, so all references have to be set above this line.
        engine.Step(engine::Time::kFixedStepTicks);
        objective.PlayShooting();
        // A further 10 steps, 0.2 s, pass before the round is measured.
        for (int i = 0; i < 10; ++i)
            engine.Step(engine::Time::kFixedStepTicks);
        // Counts the round built by the constructor too, so the counter is at least 1.
        ++rounds;
    }

    game::EnemyCoin* Nearest() const
    {
        game::EnemyCoin* nearest = nullptr;
        // Nearness is judged by z alone: the darts start at z = 0.5 and the spawner stands at z =
        // 26, so the smallest z is the runner that has come furthest. On a tie the first one found
        // stays, and with none alive the result is null.
        for (game::EnemyCoin* runner : engine.FindComponents<game::EnemyCoin>())
            if (runner->isAlive && (!nearest || runner->GetTransform().Position().z < nearest->GetTransform().Position().z))
                nearest = runner;
        return nearest;
    }

    void Fire()
    {
        // With nobody left to aim at, no dart is made and the count stays as it is.
        const game::EnemyCoin* runner = Nearest();
        if (!runner)
            return;
        // A fixed muzzle point, unlike Throw, which places its dart relative to the target; here
        // the flight grows shorter as the runners close in.
        const glm::vec3 from(0.2f, 1.4f, 0.5f);
        const glm::vec3 direction = glm::normalize(runner->GetTransform().Position() + glm::vec3(0.0f, 1.1f, 0.0f) - from);
        engine::GameObject* copy = assets->Instantiate("shooting/darts/Syringe");
        auto* dart = copy->GetComponent<game::Bulet>();
        dart->GetTransform().SetPositionAndRotation(from, engine::LookRotation(-direction));
        dart->FlayDirection = direction;
        dart->Flay();
        // Darts are not children of the round's root, so they outlive a rebuild and are removed by
        // this delay instead.
        engine.Destroy(*copy, 3.0f);
        ++darts;
    }

    static constexpr int kDartEverySteps = 5;
};

void BM_HelicopterFinaleFixedStep(benchmark::State& state)
{
    HelicopterFinaleScene scene;
    int step = 0;
    for (auto _ : state) {
        // The reference is tested first, so HasGoneOut is not called on an objective that has been
        // destroyed.
        if (!scene.finale || scene.finale->HasGoneOut()) {
            state.PauseTiming();
            scene.Arm();
            state.ResumeTiming();
        }
        // The step count runs on across rounds, so rebuilding the finale does not restart the
        // firing rhythm. Searching for the nearest runner and creating the dart are both timed.
        if (++step % HelicopterFinaleScene::kDartEverySteps == 0)
            scene.Fire();
        scene.engine.Step(engine::Time::kFixedStepTicks);
    }
    state.counters["rounds"] = scene.rounds;
    state.counters["darts"] = scene.darts;
    // Same ratio as in the arenas: measured time over 20 ms per step, with the rebuilding of
    // rounds left out because the clock was paused.
    state.counters["budget_ratio"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.020,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HelicopterFinaleFixedStep)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
