/*
 * Checks materials that renderers share or copy, shader values set globally, and colour gradients.
 * The tests own their materials through shared_ptr, while renderers get a Ref, which turns false
 * once its target is gone. Global shader values last as long as the engine they were set under, so
 * a new TestEngine starts with none.
 */
#include <gtest/gtest.h>

#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(Material, SharedChangesReachEveryRendererAndPrivateCopiesOnlyTheirOwn)
{
    testing_support::TestEngine test;
    std::shared_ptr<Material> shared = Material::Create(ShaderKind::Lit, {0.2f, 0.6f, 0.3f, 1.0f});
    MeshRenderer& first = test.engine.CreateObject("A").AddComponent<MeshRenderer>();
    MeshRenderer& second = test.engine.CreateObject("B").AddComponent<MeshRenderer>();
    first.SetSharedMaterial(0, Ref<Material>(shared.get()));
    second.SetSharedMaterial(0, Ref<Material>(shared.get()));

    shared->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(first.SharedMaterial(0)->MainColor, second.SharedMaterial(0)->MainColor);

    // The first GetMaterial call makes the renderer's own copy and puts it in the slot. From then
    // on SharedMaterial(0) on this renderer returns that copy, not the material passed in.
    Material* own = first.GetMaterial(0);
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(first.GetMaterial(0), own) << "the copy is made once";
    own->SetFloat("_Change", 0.8f);
    EXPECT_FLOAT_EQ(first.SharedMaterial(0)->GetFloat("_Change"), 0.8f);
    EXPECT_FALSE(second.SharedMaterial(0)->HasFloat("_Change"));
    EXPECT_FALSE(shared->HasFloat("_Change"));
    EXPECT_EQ(own->MainColor, shared->MainColor);

    // A colour change on the shared material no longer reaches the private copy.
    shared->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_FLOAT_EQ(own->MainColor.r, 1.0f);
    EXPECT_FLOAT_EQ(second.SharedMaterial(0)->MainColor.b, 1.0f);
}

TEST(Material, PrivateCopiesDieWithTheirRenderer)
{
    testing_support::TestEngine test;
    std::shared_ptr<Material> shared = Material::Create();
    GameObject& object = test.engine.CreateObject("A");
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(0, Ref<Material>(shared.get()));
    // A Ref and not a plain pointer, because the copy dies with its renderer and the test still
    // has to ask about it afterwards.
    Ref<Material> copy(renderer.GetMaterial(0));
    ASSERT_TRUE(copy);
    test.engine.Destroy(object);
    test.Frames(1);
    EXPECT_FALSE(copy);
}

TEST(ShaderGlobals, HoldTheWeaponFillUntilTheEngineIsReplaced)
{
    {
        testing_support::TestEngine test;
        EXPECT_FALSE(ShaderGlobals::HasGlobalColor("_ColorMainGl"));
        ShaderGlobals::SetGlobalColor("_ColorMainGl", {0.1f, 0.9f, 0.4f, 1.0f});
        ShaderGlobals::SetGlobalTexture("_MainTexGl", "Stripes");
        EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalColor("_ColorMainGl").g, 0.9f);
        EXPECT_EQ(ShaderGlobals::GetGlobalTexture("_MainTexGl"), "Stripes");
    }
    testing_support::TestEngine fresh;
    EXPECT_FALSE(ShaderGlobals::HasGlobalColor("_ColorMainGl"));
    EXPECT_EQ(ShaderGlobals::GetGlobalTexture("_MainTexGl"), "");
}

TEST(Gradient, BlendsBetweenKeysAndHoldsTheEnds)
{
    Gradient gradient;
    // Keys hold a value and then its time, and need not be sorted: blue at 1 stands before red at
    // 0. Time 0.25 therefore gives 0.75 red and 0.25 blue.
    gradient.ColorKeys = {{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.0f}};
    gradient.AlphaKeys = {{1.0f, 0.5f}, {0.0f, 1.0f}};
    EXPECT_FLOAT_EQ(gradient.Evaluate(-1.0f).r, 1.0f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25f).r, 0.75f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25f).b, 0.25f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25f).a, 1.0f);
    // Alpha falls from 1 at time 0.5 to 0 at time 1, so 0.75 gives 0.5. Time 0.25 lies before the
    // first alpha key and holds 1.
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).a, 0.5f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(2.0f).b, 1.0f);
    // Without keys the result is opaque white.
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), (Color{1, 1, 1, 1}));
}
