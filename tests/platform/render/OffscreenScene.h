/*
 * Gives rendering tests a ready scene and a way to read back what was drawn. The fixture opens a
 * GL context, starts an engine that draws into its framebuffer, and sets up a tagged camera with a
 * sky. A test then places meshes with Add(), runs one frame with Draw(), and inspects the stored
 * pixels. At() and RedPixelsInRow() read that stored copy, so Draw() has to come first.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkyGradient.h"
#include "support/TestEngine.h"

namespace testing_support {

using namespace engine;

inline constexpr int kWidth = 90;
inline constexpr int kHeight = 160;
inline const Color kSkyTop{0.1f, 0.3f, 0.9f, 1.0f};
inline const Color kSkyBottom{0.95f, 0.6f, 0.2f, 1.0f};

inline std::unique_ptr<OffscreenContext> OpenContext()
{
    std::string error;
    std::unique_ptr<OffscreenContext> context = OffscreenContext::Create(kWidth, kHeight, error);
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // here and callers must check for null.
    EXPECT_TRUE(context) << error;
    return context;
}

// A camera 10 m behind the origin looking along +Z under a two-colour sky.
class OffscreenScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context);
        test = std::make_unique<testing_support::TestEngine>();
        // Matches the framebuffer size, so screen points from the camera can be used as pixel
        // coordinates in At().
        test->engine.GetInput().SetScreenSize({kWidth, kHeight});
        renderer = test->engine.GetSystem<Renderer>();
        ASSERT_TRUE(renderer) << "the platform installs a renderer when a GL context exists";
        renderer->SetTarget(context->Framebuffer(), kWidth, kHeight);
        GameObject& camera = test->engine.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>().FieldOfView = 40.0f;
        camera.AddComponent<SkyGradient>().SetColors(kSkyTop, kSkyBottom);
    }

    MeshRenderer& Add(const std::string& mesh, const std::shared_ptr<Material>& material, glm::vec3 position = {})
    {
        // The renderer's Ref does not keep the material alive, so the fixture holds it until the
        // test ends.
        materials.push_back(material);
        GameObject& object = test->engine.CreateObject(mesh);
        object.GetTransform().SetPosition(position);
        MeshRenderer& meshRenderer = object.AddComponent<MeshRenderer>();
        meshRenderer.SetMesh(Primitives::Find(mesh));
        meshRenderer.SetSharedMaterial(0, Ref<Material>(material.get()));
        return meshRenderer;
    }

    void Draw()
    {
        test->Frames(1);
        pixels = context->ReadPixels();
    }
    glm::vec3 At(int x, int y) const
    {
        // Four bytes per pixel, rows from the bottom: (1, 2) starts at byte (2 * 90 + 1) * 4 =
        // 724. Coordinates are not range-checked.
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }
    // Demanding twice the green and blue keeps white and the orange end of the sky from counting
    // as red.
    static bool Reddish(const glm::vec3& c) { return c.r > 0.4f && c.r > c.g * 2.0f && c.r > c.b * 2.0f; }
    int RedPixelsInRow(int y) const
    {
        int count = 0;
        for (int x = 0; x < kWidth; ++x)
            count += Reddish(At(x, y)) ? 1 : 0;
        return count;
    }

    // Declared before test, so the context exists when the engine looks for one and is destroyed
    // after it.
    std::unique_ptr<OffscreenContext> context = OpenContext();
    std::unique_ptr<testing_support::TestEngine> test;
    Renderer* renderer = nullptr;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::uint8_t> pixels;
};

// Alpha is not compared. The default tolerance is about 7 steps of an 8-bit channel.
inline void ExpectColor(const glm::vec3& actual, const Color& expected, float tolerance = 0.03f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

}
