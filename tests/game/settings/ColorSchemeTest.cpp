/*
 * Checks that blending two gradients samples both at their combined key times, and that each
 * listed colour scheme reaches the sky, the houses and the materials it names. The blend test is
 * plain arithmetic on ramps made by hand. The scheme test loads shipped content into a fresh
 * engine for each scheme and lets the setter apply it on the first frame.
 */
#include <gtest/gtest.h>

#include "game/settings/ColorSchemeData.h"
#include "game/settings/ColorSchemeSetter.h"
#include "game/settings/ColorSetterMaterial.h"
#include "game/settings/UtilGradient.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/SkyGradient.h"
#include "support/TestEngine.h"

using namespace game;
using engine::Color;
using engine::Gradient;

namespace {

// The tolerance absorbs float rounding from interpolation, and `what` tells a failure's reader
// which comparison broke.
void ExpectSameColor(const Color& a, const Color& b, const char* what)
{
    EXPECT_NEAR(a.r, b.r, 1e-5f) << what;
    EXPECT_NEAR(a.g, b.g, 1e-5f) << what;
    EXPECT_NEAR(a.b, b.b, 1e-5f) << what;
    EXPECT_NEAR(a.a, b.a, 1e-5f) << what;
}

Gradient Ramp(std::vector<Gradient::ColorKey> colors, std::vector<Gradient::AlphaKey> alphas)
{
    Gradient gradient;
    gradient.ColorKeys = std::move(colors);
    gradient.AlphaKeys = std::move(alphas);
    return gradient;
}

}

TEST(ColorScheme, GradientBlendMatchesItsEndsAndMeetsHalfwayAtEveryKeyTime)
{
    const Gradient a = Ramp({{{1, 0, 0, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.5f, 1.0f}});
    const Gradient b = Ramp({{{0, 1, 0, 1}, 0.0f}, {{1, 1, 1, 1}, 0.5f}, {{0, 0, 0, 1}, 1.0f}}, {{0.0f, 0.25f}});
    const Gradient start = Util::Gradient::Lerp(a, b, 0.0f);
    const Gradient end = Util::Gradient::Lerp(a, b, 7.0f);  // limited to 1
    const Gradient middle = Util::Gradient::Lerp(a, b, 0.5f);
    // 0 and 1 are shared by both ramps' colour keys and used once; 0.25 comes from b's alpha key.
    ASSERT_EQ(start.ColorKeys.size(), 4u);
    // Key times do not depend on the blend amount, so the times of `start` (0, 1, 0.5 and 0.25)
    // serve for all three blends. At 0.5, for example, a gives (0.5, 0, 0.5, 0.75) and b gives (1,
    // 1, 1, 0), so the halfway blend must be (0.75, 0.5, 0.75, 0.375).
    for (const auto& key : start.ColorKeys) {
        const float t = key.Time;
        ExpectSameColor(start.Evaluate(t), a.Evaluate(t), "t = 0 is a");
        ExpectSameColor(end.Evaluate(t), b.Evaluate(t), "t = 1 is b");
        const Color ca = a.Evaluate(t), cb = b.Evaluate(t);
        ExpectSameColor(middle.Evaluate(t), {(ca.r + cb.r) / 2, (ca.g + cb.g) / 2, (ca.b + cb.b) / 2, (ca.a + cb.a) / 2}, "halfway");
    }
    // Only colour key times count here: 0 and 1 from both ramps and 0.5 from b. The alpha key at
    // 0.25 adds none.
    EXPECT_EQ(Util::Gradient::LerpNoAlpha(a, b, 0.5f).ColorKeys.size(), 3u);
    // Alpha key times only (0, 1, 0.25), colours blended there as well.
    const Gradient noColor = Util::Gradient::LerpNoColor(a, b, 1.0f);
    ASSERT_EQ(noColor.ColorKeys.size(), 3u);
    // Keys stand in the order they were collected, not by time: 0 and 1 from a, then 0.25 from b
    // at index 2.
    EXPECT_FLOAT_EQ(noColor.ColorKeys[2].Time, 0.25f);
    ExpectSameColor(noColor.Evaluate(0.25f), b.Evaluate(0.25f), "colours at an alpha key");
}

TEST(ColorScheme, EveryShippedSchemeRecoloursTheSkyHousesAndSharedMaterials)
{
    for (const char* name : {"Meadow", "Desert", "Dusk", "Snow"}) {
        testing_support::TestEngine test(POPSHOT_CONTENT_DIR);
        engine::GameObject& camera = test.engine.CreateObject("Camera");
        camera.AddComponent<engine::Camera>();
        engine::SkyGradient& sky = camera.AddComponent<engine::SkyGradient>();
        engine::GameObject* scenery = test.assets->Instantiate(std::string("scenery/") + name);
        ASSERT_NE(scenery, nullptr) << name;
        ColorSchemeSetter& setter = test.engine.CreateObject("Scheme").AddComponent<ColorSchemeSetter>();
        // Assigned before the first frame, because that is when the setter applies its data.
        setter.curentData = test.assets->Data<ColorSchemeData>(std::string("schemes/") + name);
        ASSERT_TRUE(setter.curentData) << name;
        test.Frames(1);

        const ColorSchemeData& scheme = *setter.curentData;
        EXPECT_EQ(sky.Colors, scheme.CameraGradient) << name;
        int houses = 0;
        for (ColorSetterMaterial* house : test.engine.FindComponents<ColorSetterMaterial>()) {
            // Compares the material objects themselves, so a copy with the same colours would not
            // pass.
            EXPECT_EQ(house->GetComponent<engine::MeshRenderer>()->SharedMaterial(), scheme.BGHouseMat.Get()) << name;
            ++houses;
        }
        EXPECT_GT(houses, 0) << name << " has background houses";
        // With no entries the loop below would check nothing and still pass.
        ASSERT_FALSE(scheme.MaterialsRuntime.empty());
        for (const MaterianChangRuntime& entry : scheme.MaterialsRuntime)
            ExpectSameColor(entry.mat->MainColor, entry.newColor, name);
    }
}
