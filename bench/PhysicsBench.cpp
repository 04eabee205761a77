// Milliseconds per physics step of two scenes, each stepped through our components (a whole engine
// frame holding one physics step) and, in turns with it, rebuilt and stepped with bare Bullet calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/app/RegisterPlatform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ragdoll/HumanoidRagdoll.h"
#include "platform/ragdoll/Ragdoll.h"

using namespace engine;

namespace {

constexpr std::int64_t kStepTicks = 20'000;
constexpr int kStepsPerTurn = 25;

struct OurScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    OurScene()
    {
        RegisterPlatform(engine->GetRegistry());
        InstallPlatform(*engine);
    }
};

void AddGround(Engine& engine, float size)
{
    GameObject& ground = engine.CreateObject("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().Size = {size, 1.0f, size};
}

void AddRagdoll(Engine& engine, const glm::vec3& at, bool limp)
{
    GameObject& enemy = engine.CreateObject("Enemy");
    enemy.GetTransform().SetPosition(at);
    Ragdoll& ragdoll = BuildHumanoidRagdoll(enemy);
    if (limp)
        ragdoll.Kill();
}

// (a) 30 ragdolls standing in an arena and 50 loose crates and balls dropped among them.
void BuildArena(Engine& engine, bool limp)
{
    AddGround(engine, 40.0f);
    for (int i = 0; i < 30; ++i)
        AddRagdoll(engine, {(i % 6) * 2.5f - 6.0f, 0.0f, (i / 6) * 2.5f - 5.0f}, limp);
    for (int i = 0; i < 50; ++i) {
        GameObject& loose = engine.CreateObject("Loose");
        loose.GetTransform().SetPosition({(i % 10) * 1.3f - 6.0f, 3.0f + (i / 10) * 1.2f, (i % 7) * 1.4f - 4.5f});
        if (i % 2)
            loose.AddComponent<BoxCollider>().Size = glm::vec3(0.5f);
        else
            loose.AddComponent<SphereCollider>().Radius = 0.3f;
        loose.AddComponent<Rigidbody>().Mass = 5.0f;
    }
}

// (b) 136 limp ragdolls (1,496 capsules, 1,360 joints) dropped in columns onto each other.
void BuildPile(Engine& engine)
{
    AddGround(engine, 60.0f);
    for (int i = 0; i < 136; ++i)
        AddRagdoll(engine, {(i % 4) * 1.5f - 2.25f, (i / 16) * 2.0f + 0.2f, ((i / 4) % 4) * 0.6f - 0.9f}, true);
}

// The same scene as bare Bullet objects, read off the components so both sides match exactly.
struct BareScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    // Bones of living ragdolls and the pose they are held to (the bench's targets do not move).
    std::vector<std::pair<btRigidBody*, btTransform>> pinned;

    explicit BareScene(Engine& source)
    {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Set up as the game's world is, so the ratio is of the wrapper alone.
        world.setForceUpdateAllAabbs(false);
        std::map<const Rigidbody*, btRigidBody*> bodies;
        for (GameObject* root : source.RootObjects())
            root->ForEachInHierarchy([&](GameObject& object) { AddObject(object, bodies); });
        for (GameObject* root : source.RootObjects())
            root->ForEachInHierarchy([&](GameObject& object) {
                if (Joint* joint = object.GetComponent<Joint>())
                    AddJoint(*joint, bodies);
            });
        for (Ragdoll* ragdoll : source.FindComponents<Ragdoll>())
            if (ragdoll->IsAlive())
                for (const Muscle& muscle : ragdoll->Muscles) {
                    btRigidBody* body = bodies.at(muscle.Bone.Get());
                    pinned.emplace_back(body, body->getWorldTransform());
                }
    }

    // The ragdoll's drive written against Bullet: velocity springs towards the held pose.
    void Drive(float pin, float strength)
    {
        const float step = 0.02f;
        for (auto& [body, goal] : pinned) {
            const btVector3 velocity = body->getLinearVelocity();
            body->setLinearVelocity(velocity + ((goal.getOrigin() - body->getWorldTransform().getOrigin()) / step - velocity) * pin);
            btQuaternion turn = goal.getRotation() * body->getWorldTransform().getRotation().inverse();
            if (turn.w() < 0.0f)
                turn = -turn;
            const float angle = 2.0f * std::acos(std::clamp(turn.w(), -1.0f, 1.0f));
            const btVector3 axis(turn.x(), turn.y(), turn.z());
            const btVector3 wanted = axis.length() > 1e-6f ? axis.normalized() * (angle / step) : btVector3(0, 0, 0);
            const btVector3 spin = body->getAngularVelocity();
            body->setAngularVelocity(spin + (wanted - spin) * strength);
            body->activate();
        }
    }

    ~BareScene()
    {
        for (auto& joint : joints)
            world.removeConstraint(joint.get());
        for (auto& object : objects)
            world.removeCollisionObject(object.get());
    }

    static btTransform PoseOf(const GameObject& object)
    {
        const glm::quat q = object.GetTransform().Rotation();
        const glm::vec3 p = object.GetTransform().Position();
        return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
    }

    static std::unique_ptr<btCollisionShape> ShapeOf(const GameObject& object)
    {
        if (const auto* box = object.GetComponent<BoxCollider>())
            return std::make_unique<btBoxShape>(btVector3(box->Size.x, box->Size.y, box->Size.z) * 0.5f);
        if (const auto* sphere = object.GetComponent<SphereCollider>())
            return std::make_unique<btSphereShape>(sphere->Radius);
        if (const auto* capsule = object.GetComponent<CapsuleCollider>()) {
            const float straight = std::max(capsule->Height - 2.0f * capsule->Radius, 0.0f);
            if (capsule->Direction == 0)
                return std::make_unique<btCapsuleShapeX>(capsule->Radius, straight);
            return std::make_unique<btCapsuleShape>(capsule->Radius, straight);
        }
        return nullptr;
    }

    void AddObject(GameObject& object, std::map<const Rigidbody*, btRigidBody*>& bodies)
    {
        std::unique_ptr<btCollisionShape> shape = ShapeOf(object);
        if (!shape)
            return;
        const Rigidbody* rigidbody = object.GetComponent<Rigidbody>();
        if (!rigidbody) {
            auto still = std::make_unique<btCollisionObject>();
            still->setCollisionShape(shape.get());
            still->setWorldTransform(PoseOf(object));
            world.addCollisionObject(still.get());
            objects.push_back(std::move(still));
            shapes.push_back(std::move(shape));
            return;
        }
        btVector3 inertia;
        shape->calculateLocalInertia(rigidbody->Mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody->Mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = PoseOf(object);
        info.m_linearDamping = 1.0f - std::exp(-rigidbody->Drag);
        info.m_angularDamping = 1.0f - std::exp(-rigidbody->AngularDrag);
        auto body = std::make_unique<btRigidBody>(info);
        world.addRigidBody(body.get());
        bodies[rigidbody] = body.get();
        objects.push_back(std::move(body));
        shapes.push_back(std::move(shape));
    }

    void AddJoint(const Joint& joint, std::map<const Rigidbody*, btRigidBody*>& bodies)
    {
        btRigidBody& a = *bodies.at(joint.Object().GetComponent<Rigidbody>());
        btRigidBody& b = *bodies.at(joint.ConnectedBody.Get());
        const btVector3 jointAxis = joint.Type == JointType::Hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
        const btVector3 axis = btVector3(joint.Axis.x, joint.Axis.y, joint.Axis.z).normalized();
        const btQuaternion turn = axis.dot(jointAxis) < -0.9999f ? btQuaternion(btVector3(0, 1, 0), SIMD_PI) : shortestArcQuat(jointAxis, axis);
        const btTransform frameA(turn, btVector3(joint.Anchor.x, joint.Anchor.y, joint.Anchor.z));
        const btTransform frameB = b.getWorldTransform().inverse() * a.getWorldTransform() * frameA;
        const float radians = SIMD_PI / 180.0f;
        std::unique_ptr<btTypedConstraint> constraint;
        if (joint.Type == JointType::Hinge) {
            auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
            hinge->setLimit(joint.LowLimit * radians, joint.HighLimit * radians);
            constraint = std::move(hinge);
        } else {
            auto cone = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
            cone->setLimit(joint.SwingLimit1 * radians, joint.SwingLimit2 * radians, joint.TwistLimit * radians);
            constraint = std::move(cone);
        }
        world.addConstraint(constraint.get(), true);
        joints.push_back(std::move(constraint));
    }
};

// This thread's CPU seconds spent in `work`.
template <class Work>
double CpuSecondsOf(Work work)
{
    timespec before{}, after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    return static_cast<double>(after.tv_sec - before.tv_sec) + static_cast<double>(after.tv_nsec - before.tv_nsec) * 1e-9;
}

// One scene stepped through our components and, in turns with it, its bare Bullet twin, from the same
// start: a machine that slows down during the run slows both sides alike, so their ratio holds. Turns
// of several steps keep each side's own data warm in the caches, as it is when it runs alone.
// A held (fighting) scene gets the ragdolls' drive written against Bullet before each bare step.
template <class Build>
void SideBySide(benchmark::State& state, Build build, bool held)
{
    // The twin is read off an engine of its own that is gone before ours is made (one engine at a time).
    std::unique_ptr<BareScene> twin;
    float pin = 0.0f, strength = 0.0f;
    {
        OurScene source;
        build(*source.engine);
        if (held)
            source.engine->Step(0);
        twin = std::make_unique<BareScene>(*source.engine);
        if (const Ragdoll* ragdoll = source.engine->FindComponent<Ragdoll>(); held && ragdoll) {
            pin = ragdoll->PinWeight * ragdoll->PinSpring;
            strength = ragdoll->MuscleWeight * ragdoll->MuscleSpring;
        }
    }
    BareScene& bare = *twin;
    OurScene ours;
    build(*ours.engine);
    ours.engine->Step(0);
    double oursSeconds = 0.0, bareSeconds = 0.0;
    for (auto _ : state) {
        oursSeconds += CpuSecondsOf([&] {
            for (int step = 0; step < kStepsPerTurn; ++step)
                ours.engine->Step(kStepTicks);
        });
        bareSeconds += CpuSecondsOf([&] {
            for (int step = 0; step < kStepsPerTurn; ++step) {
                if (held)
                    bare.Drive(pin, strength);
                bare.world.stepSimulation(0.02f, 0, 0.02f);
            }
        });
    }
    const double steps = static_cast<double>(state.iterations() * kStepsPerTurn);
    state.counters["ours_ms"] = oursSeconds * 1000.0 / steps;
    state.counters["bare_ms"] = bareSeconds * 1000.0 / steps;
    state.counters["ours_per_bare"] = bareSeconds > 0.0 ? oursSeconds / bareSeconds : 0.0;
    state.counters["bodies"] = static_cast<double>(ours.engine->GetSystem<PhysicsWorld>()->BodyCount());
}

void Arena(benchmark::State& state) { SideBySide(state, [](Engine& e) { BuildArena(e, true); }, false); }
void ArenaPinned(benchmark::State& state) { SideBySide(state, [](Engine& e) { BuildArena(e, false); }, true); }
void Pile(benchmark::State& state) { SideBySide(state, BuildPile, false); }

}

// A fixed number of steps from the same start (iterations are turns), so both sides simulate the same seconds.
BENCHMARK(Arena)->Iterations(250 / kStepsPerTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(ArenaPinned)->Iterations(250 / kStepsPerTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(Pile)->Iterations(300 / kStepsPerTurn)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
