/*
 * Checks how an enemy's parts show damage and death: swelling through blend shapes, tint, pulse
 * speed, particle effects and material swaps. Each test builds a few objects in a bare test
 * engine, wires the visual components by hand, calls WasDamaged, Dead or the damage event
 * directly, and reads the result from the renderer, material or particle system. Some results are
 * written immediately and others on a later frame, so where a test steps frames is part of what it
 * checks. Damage is passed as the lost fraction, while blend shape weights run in hundredths of
 * it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/EnemyHeadLock.h"
#include "game/enemies/EnemyPartController.h"
#include "game/enemies/EnemyPartVisualInflare.h"
#include "game/enemies/EnemyVisualMultipleInflare.h"
#include "game/enemies/EnemyVisualPartMiganie.h"
#include "game/enemies/EnimyDeadparts.h"
#include "game/enemies/SimpleSetter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace game;

namespace {

// Adds a renderer whose mesh has a blend shape at index 0, the one the swelling tests read and
// write.
MeshRenderer& AddSwellingMesh(GameObject& object, const char* mesh = "Humanoid/Head")
{
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(Primitives::Find(mesh));
    return renderer;
}

}

TEST(PartVisuals, SwellingAndTintFollowTheLostFractionOnTheNextStep)
{
    testing_support::TestEngine test;
    std::shared_ptr<Material> skin = Material::Create(ShaderKind::Lit, Color{0.3f, 0.6f, 0.3f, 1.0f});
    GameObject& head = test.engine.CreateObject("Head");
    MeshRenderer& renderer = AddSwellingMesh(head);
    renderer.SetSharedMaterial(0, Ref<Material>(skin.get()));
    auto& visual = head.AddComponent<EnemyPartVisualInflare>();
    auto& tint = head.AddComponent<SimpleSetter>();
    // Runs frames before any damage, so the components have started and the undamaged weight is
    // known to be zero.
    test.Frames(3);
    EXPECT_FLOAT_EQ(renderer.GetBlendShapeWeight(0), 0.0f);

    visual.WasDamaged(0.5f);
    EXPECT_FLOAT_EQ(visual.NeededValueInflare, 50.0f);
    // The damage call has set the needed value, 0.5 * 100 = 50; the mesh and the tint are read
    // after these frames have carried it over.
    test.Frames(2);

    EXPECT_FLOAT_EQ(renderer.GetBlendShapeWeight(0), 50.0f);
    ASSERT_TRUE(tint.mat);
    EXPECT_FLOAT_EQ(tint.mat->GetFloat("_Change"), 0.5f);
    // The tint is this mesh's own: the shared skin stays untouched.
    EXPECT_NE(tint.mat.Get(), skin.get());
    EXPECT_FLOAT_EQ(skin->GetFloat("_Change"), 0.0f);

    // A fraction above one is not capped: 1.2 gives a weight of 120.
    visual.WasDamaged(1.2f);
    test.Frames(2);
    EXPECT_FLOAT_EQ(renderer.GetBlendShapeWeight(0), 120.0f);
}

TEST(PartVisuals, ConnectedRenderersSwellLessTheFurtherTheyAre)
{
    testing_support::TestEngine test;
    GameObject& object = test.engine.CreateObject("Body");
    auto& visual = object.AddComponent<EnemyVisualMultipleInflare>();
    MeshRenderer* renderers[3];
    for (MeshRenderer*& renderer : renderers) {
        renderer = &AddSwellingMesh(test.engine.CreateObject("Piece", &object.GetTransform()), "Humanoid/Body");
        // The position in this list decides the share of swelling: the full weight is divided by
        // the one-based place.
        visual.ConectedRenderers.push_back(renderer);
    }

    // No frame is stepped afterwards, so the weights must be set within this call. For 0.6 they
    // are 60 / 1 = 60, 60 / 2 = 30 and 60 / 3 = 20.
    visual.WasDamaged(0.6f);

    EXPECT_FLOAT_EQ(renderers[0]->GetBlendShapeWeight(0), 60.0f);
    EXPECT_FLOAT_EQ(renderers[1]->GetBlendShapeWeight(0), 30.0f);
    EXPECT_FLOAT_EQ(renderers[2]->GetBlendShapeWeight(0), 20.0f);
}

TEST(PartVisuals, PulseQuickensWithDamage)
{
    testing_support::TestEngine test;
    GameObject& object = test.engine.CreateObject("Heart");
    MeshRenderer& renderer = AddSwellingMesh(object);
    auto& visual = object.AddComponent<EnemyVisualPartMiganie>();
    // A straight line from 0 to 1 makes the curve's value equal to the fraction of the clock,
    // which the last check relies on.
    visual.Animation = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    GameObject& sparks = test.engine.CreateObject("Sparks", &object.GetTransform());
    visual.Particles = &sparks.AddComponent<ParticleSystem>();
    test.Frames(1);

    const float before = visual.PulseClock();
    test.Frames(6);  // 0.1 s
    // At the undamaged speed the clock gains a whole unit in 0.1 s, ten per second.
    EXPECT_NEAR(visual.PulseClock() - before, 1.0f, 1e-4f);

    visual.WasDamaged(0.5f);
    // Speed runs from 1 to 10 with the lost fraction: 1 + 0.5 * 9 = 5.5. A fraction of 3 stops at
    // 10, and zero brings it back to 1, so the speed follows the latest call and does not
    // accumulate.
    EXPECT_FLOAT_EQ(visual.Speed, 5.5f);
    EXPECT_FLOAT_EQ(visual.Particles->SimulationSpeed, 5.5f);
    visual.WasDamaged(3.0f);
    EXPECT_FLOAT_EQ(visual.Speed, 10.0f);
    visual.WasDamaged(0.0f);
    EXPECT_FLOAT_EQ(visual.Speed, 1.0f);

    // The pulse shape loops over the curve: half way through its one-second span reads half swollen.
    visual.Speed = 0.0f;
    // With the speed at zero this frame should not carry the clock onwards, so the value read next
    // matches the one the weight was computed from. A clock of 1.5, for instance, would give a
    // weight of 50.
    test.Frames(1);
    const float clock = visual.PulseClock();
    EXPECT_NEAR(renderer.GetBlendShapeWeight(0), 100.0f * (clock - std::floor(clock)), 1e-3f);
}

TEST(PartVisuals, PulsingPartPopsAndLeavesItsEffectBehind)
{
    testing_support::TestEngine test;
    GameObject& object = test.engine.CreateObject("Heart");
    auto& visual = object.AddComponent<EnemyVisualPartMiganie>();
    GameObject& pop = test.engine.CreateObject("Pop", &object.GetTransform());
    // The effect starts hidden, so finding it active later proves that the death switched it on.
    pop.SetActive(false);
    visual.BabumParticles = &pop;
    Ref<EnemyVisualPartMiganie> handle = &visual;
    test.Frames(1);

    visual.Dead();
    test.Frames(1);

    EXPECT_FALSE(handle);
    EXPECT_TRUE(pop.ActiveInHierarchy());
    // The effect must have left its parent before the part was destroyed, or it would have gone
    // with it.
    EXPECT_EQ(pop.GetTransform().Parent(), nullptr);
}

TEST(PartVisuals, DeadPiecePopsOnceOverItsSwollenSurface)
{
    testing_support::TestEngine test;
    GameObject& piece = test.engine.CreateObject("Piece");
    MeshRenderer& renderer = AddSwellingMesh(piece);
    auto& dead = piece.AddComponent<EnimyDeadparts>();
    GameObject& effect = test.engine.CreateObject("Effect", &piece.GetTransform());
    auto& particles = effect.AddComponent<ParticleSystem>();
    test.Frames(1);
    EXPECT_FALSE(effect.ActiveSelf());
    // The particle system was never assigned here; the component found it among its children and
    // hid its object.
    EXPECT_EQ(dead.Particles.Get(), &particles);

    renderer.SetBlendShapeWeight(0, 80.0f);
    dead.Dead();
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_FALSE(renderer.Enabled());
    EXPECT_EQ(particles.Shape, ParticleShape::Mesh);
    EXPECT_EQ(particles.ShapeMesh.Get(), &renderer);

    // Undoes by hand what the first death changed, so a second death that acted again would show
    // up in the two checks below.
    effect.SetActive(false);
    renderer.SetEnabled(true);
    dead.Dead();
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_TRUE(renderer.Enabled());
}

TEST(PartVisuals, HeadLockMaterialOnlyMovesForward)
{
    testing_support::TestEngine test;
    std::shared_ptr<Material> normal = Material::Create();
    std::shared_ptr<Material> hurt = Material::Create();
    std::shared_ptr<Material> dead = Material::Create();
    GameObject& root = test.engine.CreateObject("Enemy");
    auto& set = root.AddComponent<EnemyPartController>();
    auto addPart = [&](const char* name) {
        GameObject& object = test.engine.CreateObject(name, &root.GetTransform());
        return &object.AddComponent<CharacterPartController>();
    };
    set.Head = addPart("Head");
    set.Body = addPart("Body");
    // The arm is a child of the root but is not assigned to a field of the set as the head and
    // body are, so its damage event shows that the lock listens to such parts too.
    CharacterPartController* arm = addPart("Arm");
    MeshRenderer& renderer = AddSwellingMesh(root, "Humanoid/Body");
    auto& lock = root.AddComponent<EnemyHeadLock>();
    lock.renderer = &renderer;
    lock.part = &set;
    lock.DefoultMaterial = normal.get();
    lock.DamagedMaterial = hurt.get();
    lock.DeadMaterial = dead.get();
    test.Frames(1);
    // The lock works on material slot 1, not slot 0.
    EXPECT_EQ(renderer.SharedMaterial(1), normal.get());

    arm->OnDamaged.Invoke();
    EXPECT_EQ(renderer.SharedMaterial(1), hurt.get());
    set.DeadCharacter();
    EXPECT_EQ(renderer.SharedMaterial(1), dead.get());
    // Damage that arrives after death must not bring the hurt material back.
    arm->OnDamaged.Invoke();
    EXPECT_EQ(renderer.SharedMaterial(1), dead.get());
    EXPECT_TRUE(lock.IsDeadMat);
}
