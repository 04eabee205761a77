/*
 * Draws small scenes into an offscreen framebuffer and judges the result by its pixels and by the
 * renderer's counters. Most tests use the OffscreenScene fixture: they add objects, call Draw(),
 * and then read colours with At(), where row 0 is the bottom of the image. Pixels are a snapshot
 * from the last Draw(), so a change to a material, weight or object shows up only after another
 * one. ErrorFrames() staying at zero shows that drawing left no GL errors behind.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkyGradient.h"
#include "platform/render/WorldText.h"
#include "support/TestEngine.h"
#include "platform/render/OffscreenScene.h"

using namespace engine;
using testing_support::ExpectColor;
using testing_support::kHeight;
using testing_support::kSkyBottom;
using testing_support::kSkyTop;
using testing_support::kWidth;
using testing_support::OffscreenScene;
using testing_support::OpenContext;

TEST_F(OffscreenScene, SkyGradientFillsTheBackgroundFromBottomToTop)
{
    Draw();
    ExpectColor(At(kWidth / 2, kHeight - 1), kSkyTop);
    ExpectColor(At(3, 0), kSkyBottom);
    // Halfway up, blue should be the mean of both ends: (0.9 + 0.2) / 2 = 0.55.
    const glm::vec3 middle = At(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(middle.b, (kSkyTop.b + kSkyBottom.b) / 2, 0.05f);
    EXPECT_EQ(renderer->ErrorFrames(), 0);
}

TEST_F(OffscreenScene, ALitRedCubeCoversTheMiddleOfTheScreen)
{
    Add("Box", Material::Create(ShaderKind::Lit, {0.9f, 0.1f, 0.1f, 1.0f})).GetTransform().SetEulerAngles({20, 30, 0});
    test->engine.CreateObject("Sun").AddComponent<Light>().GetTransform().SetEulerAngles({50, 30, 0});
    Draw();
    EXPECT_TRUE(Reddish(At(kWidth / 2, kHeight / 2)));
    // A one-metre cube at ten metres with a 40 degree view spans about a seventh of the height.
    EXPECT_FALSE(Reddish(At(kWidth / 2, kHeight / 2 + 20)));
    // At ten metres the view is about 7.3 m high, or 22 pixels per metre. Twenty pixels are thus
    // about 0.9 m, just past the cube's half diagonal of 0.87 m, so the check holds however the
    // cube is turned.
    EXPECT_FALSE(Reddish(At(kWidth / 2 + 20, kHeight / 2)));
    EXPECT_FALSE(Reddish(At(5, kHeight / 2)));
    // The sky costs a draw call but does not count as an object.
    EXPECT_GE(renderer->Stats().DrawCalls, 2);
    EXPECT_EQ(renderer->Stats().Objects, 1);
    EXPECT_EQ(renderer->ErrorFrames(), 0);
}

TEST_F(OffscreenScene, ABlendShapeWeightWidensTheSilhouette)
{
    MeshRenderer& part = Add("Sphere", Material::Create(ShaderKind::Unlit, {1.0f, 0.0f, 0.0f, 1.0f}));
    Draw();
    const int rest = RedPixelsInRow(kHeight / 2);
    EXPECT_GT(rest, 5);
    part.SetBlendShapeWeight(0, 100.0f);
    Draw();
    const int swollen = RedPixelsInRow(kHeight / 2);
    // Integer arithmetic rounds the limit down: a rest width of 21 pixels asks for more than 31.
    EXPECT_GT(swollen, rest * 3 / 2);
}

TEST_F(OffscreenScene, ChangeTintsTheSurfaceTowardsItsChangeColour)
{
    std::shared_ptr<Material> material = Material::Create(ShaderKind::Unlit, {1.0f, 0.0f, 0.0f, 1.0f});
    material->ChangeColor = {0.0f, 1.0f, 0.0f, 1.0f};
    Add("Sphere", material);
    Draw();
    // An unlit material shows its colour without shading, so pixels can be compared with exact
    // values.
    ExpectColor(At(kWidth / 2, kHeight / 2), {1, 0, 0, 1}, 0.02f);
    // "_Change" is a blend factor between the main colour and ChangeColor: 0 keeps red, 1 gives
    // green, and 0.5 gives half of both. The test keeps changing the material it passed in, which
    // works because the renderer refers to it and has made no private copy.
    material->SetFloat("_Change", 1.0f);
    Draw();
    ExpectColor(At(kWidth / 2, kHeight / 2), {0, 1, 0, 1}, 0.02f);
    material->SetFloat("_Change", 0.5f);
    Draw();
    ExpectColor(At(kWidth / 2, kHeight / 2), {0.5f, 0.5f, 0, 1}, 0.03f);
}

TEST_F(OffscreenScene, GlobalFillReplacesTheColourOfMaterialsThatReadIt)
{
    std::shared_ptr<Material> enemy = Material::Create(ShaderKind::Unlit, {1.0f, 0.0f, 0.0f, 1.0f});
    enemy->UseGlobalFill = true;
    Add("Sphere", enemy);
    // Blue must win over the material's own red because UseGlobalFill is set.
    ShaderGlobals::SetGlobalColor("_ColorMainGl", {0.0f, 0.0f, 1.0f, 1.0f});
    Draw();
    ExpectColor(At(kWidth / 2, kHeight / 2), {0, 0, 1, 1}, 0.02f);
}

TEST_F(OffscreenScene, ManyPartsOfOneShapeShareADrawCall)
{
    std::shared_ptr<Material> material = Material::Create(ShaderKind::Lit, {0.8f, 0.7f, 0.6f, 1.0f});
    for (int i = 0; i < 40; ++i) {
        // Lays the parts out in eight columns and five rows; i / 8 relies on integer division.
        // Part 39 lands in column 7, row 4, at (1.4, 0.8), still inside the view.
        MeshRenderer& part = Add("Humanoid/Head", material, {(i % 8) * 0.4f - 1.4f, (i / 8) * 0.4f - 0.8f, 0.0f});
        // Each has its own tint and swelling, as injected parts do.
        part.GetMaterial(0)->SetFloat("_Change", i / 40.0f);
        part.SetBlendShapeWeight(0, static_cast<float>(i));
    }
    Draw();
    EXPECT_EQ(renderer->Stats().Objects, 40);
    // Sky, one shadow and one colour pass for the one shape.
    EXPECT_LE(renderer->Stats().DrawCalls, 3);
}

TEST_F(OffscreenScene, ParticlesAndWorldTextDraw)
{
    GameObject& pop = test->engine.CreateObject("Pop");
    // The object is switched off while the effect is set up, because activating it starts the
    // effect with the values it has at that moment.
    pop.SetActive(false);
    ParticleSystem& effect = pop.AddComponent<ParticleSystem>();
    // Without speed or spawn radius the particles stay stacked at the origin, which is the middle
    // of the picture.
    effect.StartSpeed = {0.0f, 0.0f};
    effect.StartSize = {1.5f, 1.5f};
    effect.StartColor = {1.0f, 1.0f, 1.0f, 1.0f};
    effect.ShapeRadius = 0.0f;
    pop.SetActive(true);
    GameObject& label = test->engine.CreateObject("Head");
    label.GetTransform().SetPosition({0, 2.0f, 0});
    WorldText& text = label.AddComponent<WorldText>();
    text.Text = "HEAD";
    text.Size = 1.0f;
    Draw();
    // Neither bursts nor an emission rate are set above, so these 20 particles come from the
    // component's defaults.
    EXPECT_EQ(renderer->Stats().Particles, 20);
    const glm::vec3 centre = At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.g, 0.9f) << "white particles over the orange-blue sky";
    // Screen points and At() both count rows from the bottom. The label, 2 m up, lands about 44
    // rows above the middle, near row 124.
    const int textRow = static_cast<int>(Camera::Main()->WorldToScreenPoint(label.GetTransform().Position()).y);
    // Counts pixels with both red and blue above 0.9. The sky has strong blue only at its top and
    // strong red only at its bottom, so it cannot be mistaken for the white letters.
    int bright = 0;
    for (int x = 0; x < kWidth; ++x)
        for (int y = textRow - 8; y < textRow + 8; ++y)
            bright += At(x, y).r > 0.9f && At(x, y).b > 0.9f ? 1 : 0;
    EXPECT_GT(bright, 40) << "white letters where the label is";
    for (int y = textRow - 8; y < textRow + 8; ++y)
        EXPECT_LT(At(2, y).r, 0.9f) << "the label is centred, away from the edge";
    EXPECT_EQ(renderer->ErrorFrames(), 0);
}

TEST_F(OffscreenScene, TheDebugOverlayDrawsWithoutLeavingGlErrors)
{
    Draw();
    // A copy, because Draw() replaces pixels.
    const std::vector<std::uint8_t> without = pixels;
    renderer->ToggleOverlay();
    EXPECT_TRUE(renderer->OverlayVisible());
    // An auto-sized window measures itself in its first frame and shows from the second.
    Draw();
    Draw();
    int changed = 0;
    for (int y = kHeight - 40; y < kHeight; ++y)
        for (int x = 0; x < 40; ++x) {
            // Compares the red byte of the same pixel in both pictures. High rows are the top of
            // the screen, so this block of 40 by 40 is the top-left corner.
            const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
            changed += pixels[i] != without[i] ? 1 : 0;
        }
    EXPECT_GT(changed, 100) << "the overlay's window sits in the top-left corner";
    EXPECT_EQ(renderer->ErrorFrames(), 0);
}

TEST(OffscreenContext, WritesAPng)
{
    std::unique_ptr<OffscreenContext> context = OpenContext();
    ASSERT_TRUE(context);
    testing_support::TempFolder folder;
    std::string error;
    ASSERT_TRUE(context->WritePng(folder.Path() / "shot.png", error)) << error;
    const std::string bytes = folder.Read("shot.png");
    ASSERT_GT(bytes.size(), 8u);
    // A PNG file starts with an eight-byte signature whose second to fourth bytes spell "PNG".
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The folder "missing" does not exist, and writing must report that through error instead of
    // creating it.
    EXPECT_FALSE(context->WritePng(folder.Path() / "missing" / "shot.png", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST_F(OffscreenScene, TheSunCastsAShadowBehindABox)
{
    // Looking straight down at a white floor (screen up is +Z) with a box floating over it.
    Camera& camera = *Camera::Main();
    camera.GetTransform().SetPosition({0, 12, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    Add("Plane", Material::Create(ShaderKind::Lit, {1, 1, 1, 1}));
    // Add() names the object after its mesh key, which is how Find("Box") reaches it below.
    Add("Box", Material::Create(ShaderKind::Lit, {1, 1, 1, 1}), {0, 2, 0});
    GameObject& sun = test->engine.CreateObject("Sun");
    // The sun shines down and towards +Z, so the shadow falls just above the box on screen.
    sun.GetTransform().SetEulerAngles({60, 0, 0});
    sun.AddComponent<Light>().ShadowStrength = 1.0f;
    Draw();
    // From 12 m up, a metre on the floor is about 18 pixels, so 20 rows above the middle is z =
    // 1.1 m. Light at 60 degrees moves a shadow 0.58 m along Z per metre of height, so the box,
    // between 1.5 and 2.5 m up, shades z from about 0.4 to 1.9 m. The box itself ends about 12
    // rows from the middle and does not cover the sample. Column 5 lies over 2 m to the side,
    // clear of the shadow.
    const glm::vec3 litFloor = At(5, kHeight / 2 + 20);
    const glm::vec3 shaded = At(kWidth / 2, kHeight / 2 + 20);
    EXPECT_LT(shaded.r, litFloor.r - 0.2f);
    EXPECT_GT(litFloor.r, 0.6f);
    // Without the box the floor is lit the same everywhere.
    test->engine.Find("Box")->SetActive(false);
    Draw();
    EXPECT_NEAR(At(kWidth / 2, kHeight / 2 + 20).r, At(5, kHeight / 2 + 20).r, 0.05f);
}
