/*
 * Checks how ParticleSystem emits, ages and places particles, by running the engine for set times
 * and reading the live particles. Effects are mostly created on an inactive object, configured,
 * and then activated, because activation starts playback at once. Ranges such as StartLifetime get
 * equal ends, which takes chance out of the expected numbers.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Pass active as false to set fields before playback begins. The component belongs to the engine
// in test.
ParticleSystem& MakeEffect(testing_support::TestEngine& test, bool active)
{
    GameObject& object = test.engine.CreateObject("Pop");
    object.SetActive(active);
    return object.AddComponent<ParticleSystem>();
}

}

TEST(ParticleSystem, ActivatingTheObjectPlaysItsBurstAndParticlesDieOfAge)
{
    testing_support::TestEngine test;
    ParticleSystem& effect = MakeEffect(test, false);
    effect.Bursts = {{0.0f, 12}};
    effect.Duration = 0.2f;
    effect.StartLifetime = {0.5f, 0.5f};
    EXPECT_EQ(effect.ParticleCount(), 0);
    effect.Object().SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    // The burst at time 0 is emitted during activation itself, before any frame has run.
    EXPECT_EQ(effect.ParticleCount(), 12);
    test.Seconds(0.3);
    EXPECT_EQ(effect.ParticleCount(), 12);
    // Now 0.6 s in, past the lifetime of 0.5 s. The 0.2 s duration is over too, so nothing keeps
    // the effect alive.
    test.Seconds(0.3);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(effect.IsAlive());
}

TEST(ParticleSystem, FadesOverLifetimeFallsWithGravityAndRunsAtItsSimulationSpeed)
{
    testing_support::TestEngine test;
    ParticleSystem& slow = MakeEffect(test, false);
    ParticleSystem& fast = MakeEffect(test, false);
    for (ParticleSystem* effect : {&slow, &fast}) {
        effect->Bursts = {{0.0f, 1}};
        effect->StartLifetime = {2.0f, 2.0f};
        effect->StartSpeed = {0.0f, 0.0f};
        effect->ShapeRadius = 0.0f;
        effect->GravityModifier = 1.0f;
        effect->Object().SetActive(true);
    }
    // Three times the speed turns 0.5 s of engine time into an age of 1.5 s, and gravity has
    // pulled that particle further down.
    fast.SimulationSpeed = 3.0f;
    test.Seconds(0.5);
    const Particle& a = slow.Particles().at(0);
    const Particle& b = fast.Particles().at(0);
    EXPECT_NEAR(a.Age, 0.5f, 0.02f);
    EXPECT_NEAR(b.Age, 1.5f, 0.05f);
    EXPECT_LT(a.Position.y, 0.0f);
    EXPECT_LT(b.Position.y, a.Position.y);
    // Alpha fades in a straight line over the 2 s lifetime: 1 - 0.5 / 2 = 0.75 here, and 1 - 1.5 /
    // 2 = 0.25 for the fast effect.
    EXPECT_NEAR(slow.ColorOf(a).a, 0.75f, 0.02f);
    EXPECT_NEAR(fast.ColorOf(b).a, 0.25f, 0.05f);
}

TEST(ParticleSystem, RateAndRepeatedBurstsOfALoopingEffectKeepEmitting)
{
    testing_support::TestEngine test;
    ParticleSystem& effect = MakeEffect(test, false);
    effect.Looping = true;
    effect.Duration = 0.5f;
    effect.Bursts = {{0.25f, 5}};
    effect.EmissionRate = 20.0f;
    // Longer than the whole test, so no particle dies and the count shows emission alone.
    effect.StartLifetime = {10.0f, 10.0f};
    effect.Object().SetActive(true);
    test.Seconds(1.0);
    // 20 per second for one second, and the burst at 0.25 and 0.75.
    EXPECT_NEAR(effect.ParticleCount(), 30, 1);
    effect.Stop();
    test.Seconds(0.5);
    EXPECT_NEAR(effect.ParticleCount(), 30, 1);
    // Emit() works on a stopped effect as well.
    effect.Emit(4);
    EXPECT_NEAR(effect.ParticleCount(), 34, 1);
    // Lowering the cap below the current count removes nothing; it just blocks further particles.
    effect.MaxParticles = 10;
    effect.Emit(5);
    EXPECT_NEAR(effect.ParticleCount(), 34, 1) << "the cap stops new particles";
}

TEST(ParticleSystem, MeshShapeSpawnsOverTheCurrentSwollenSurface)
{
    testing_support::TestEngine test;
    GameObject& part = test.engine.CreateObject("Head");
    part.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    MeshRenderer& renderer = part.AddComponent<MeshRenderer>();
    renderer.SetMesh(Primitives::Sphere());
    renderer.SetBlendShapeWeight(0, 100.0f);

    ParticleSystem& effect = MakeEffect(test, false);
    // Keeps activation from emitting, so the 50 particles all come from Emit() after the shape
    // mesh is set.
    effect.PlayOnAwake = false;
    effect.Object().SetActive(true);
    effect.SetShapeMesh(renderer);
    effect.Emit(50);
    ASSERT_EQ(effect.ParticleCount(), 50);
    // The swollen sphere is 0.5 m × 1.7 in radius; faces lie a little inside the vertex radius.
    for (const Particle& particle : effect.Particles()) {
        // Positions are in world space: the distance is taken from the part's position, though the
        // effect's own object stays at the origin.
        const float radius = glm::distance(particle.Position, glm::vec3(2.0f, 1.0f, 0.0f));
        EXPECT_GT(radius, 0.8f);
        EXPECT_LE(radius, 0.851f);
        // A positive dot product means the velocity points away from the sphere's centre.
        EXPECT_GT(glm::dot(particle.Velocity, particle.Position - glm::vec3(2.0f, 1.0f, 0.0f)), 0.0f) << "flies outwards";
    }
}
