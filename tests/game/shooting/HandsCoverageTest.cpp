/*
 * Measures how much of a phone-shaped screen the player's hands cover while their throw animation
 * plays. The hands template is loaded as JSON, cut down to its animator and visible shapes, and
 * drawn off screen under a camera of its own. Each frame's pixels are read back and counted
 * against the black backdrop, and the worst frame of the throw must stay within a sixth of the
 * area above the bottom band.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"
#include "support/TestEngine.h"

namespace {

constexpr int kHandsWidth = 180;
constexpr int kHandsHeight = 320;
// The strip along the bottom of a phone screen where the thumbs and the hands rest anyway.
constexpr float kHandsBottomBand = 0.15f;
const engine::Color kHandsBackdrop{0.0f, 0.0f, 0.0f, 1.0f};

// The shipped hands alone (no syringe, no shooting), under a camera like the rider's, on black.
struct HandsAlone {
    HandsAlone()
    {
        std::string error;
        context = engine::OffscreenContext::Create(kHandsWidth, kHandsHeight, error);
        // Leaving early keeps test and animator null, so a caller must check context before using
        // either.
        if (!context)
            return;
        test = std::make_unique<testing_support::TestEngine>(POPSHOT_CONTENT_DIR);
        // The input's screen size and the render target share the same 180 by 320 pixels.
        test->engine.GetInput().SetScreenSize({kHandsWidth, kHandsHeight});
        test->engine.GetSystem<engine::Renderer>()->SetTarget(context->Framebuffer(), kHandsWidth, kHandsHeight);
        engine::GameObject& camera = test->engine.CreateObject("Camera");
        engine::Camera& lens = camera.AddComponent<engine::Camera>();
        lens.FieldOfView = 60.0f;
        lens.NearClipPlane = 0.1f;
        lens.BackgroundColor = kHandsBackdrop;

        std::ifstream file(std::string(POPSHOT_CONTENT_DIR) + "/templates/shooting/PlayerHands.json");
        nlohmann::json node = nlohmann::json::parse(file);
        nlohmann::json kept = nlohmann::json::array();
        // Every component but the animator is dropped before instantiation, so no shooting logic
        // runs on the hands.
        for (const nlohmann::json& component : node["components"])
            if (component["type"] == "Animator")
                kept.push_back(component);
        node["components"] = kept;
        // The child named "Anchor" is left out of each hand, so nothing under it adds to the
        // covered pixels.
        for (nlohmann::json& hand : node["children"]) {
            nlohmann::json shapes = nlohmann::json::array();
            for (const nlohmann::json& child : hand["children"])
                if (child.value("name", "") != "Anchor")
                    shapes.push_back(child);
            hand["children"] = shapes;
        }
        engine::GameObject* hands = test->assets->Instantiate(node, "templates/shooting/PlayerHands.json", &camera.GetTransform());
        hands->GetTransform().SetLocalPosition({0.085f, -0.2f, 0.42f});
        animator = hands->GetComponent<engine::Animator>();
        test->Frames(2);
    }

    // Share of the screen from this height (0..1) up that the hands cover in the frame just drawn.
    float CoveredShare(float from) const
    {
        const std::vector<std::uint8_t> pixels = context->ReadPixels();
        // Rows are counted from the bottom: a band of 0.15 skips 320 * 0.15 = 48 rows and leaves
        // 272 * 180 = 48960 pixels to judge.
        const int firstRow = static_cast<int>(kHandsHeight * from);
        int covered = 0;
        for (int y = firstRow; y < kHandsHeight; ++y)
            for (int x = 0; x < kHandsWidth; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * kHandsWidth + x) * 4;
                // A pixel counts once its red, green and blue bytes add up to more than 12, so a
                // nearly black one still passes as backdrop.
                covered += pixels[i] + pixels[i + 1] + pixels[i + 2] > 12 ? 1 : 0;
            }
        return static_cast<float>(covered) / static_cast<float>((kHandsHeight - firstRow) * kHandsWidth);
    }

    // Members are destroyed in reverse order, so the engine that draws into this context's
    // framebuffer goes before the context does.
    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<testing_support::TestEngine> test;
    engine::Animator* animator = nullptr;
};

}

TEST(Hands, NoFrameOfAThrowCoversMoreThanASixthOfTheScreenAboveTheBottomBand)
{
    HandsAlone hands;
    ASSERT_TRUE(hands.context) << "off-screen rendering is unavailable";
    ASSERT_TRUE(hands.animator);
    // An empty picture would meet the upper limit too, so the hands must first be seen to cover
    // something.
    EXPECT_GT(hands.CoveredShare(0.0f), 0.01f) << "the hands are on screen";
    float most = hands.CoveredShare(kHandsBottomBand);
    hands.animator->SetTrigger("throw");
    // Forty frames have to outlast the throw; the Idle check after the loop fails if they don't,
    // as later frames would then go unmeasured.
    for (int frame = 0; frame < 40; ++frame) {
        hands.test->Frames(1);
        most = std::max(most, hands.CoveredShare(kHandsBottomBand));
    }
    EXPECT_TRUE(hands.animator->IsInState("Idle")) << "the throw ran to its end";
    EXPECT_LE(most, 1.0f / 6.0f);
    RecordProperty("most_covered_share", std::to_string(most));
}
