/*
 * Checks how anchors, pivots and sizes turn into rectangles on the screen, and what is drawn there
 * in which order and with what alpha. The tests place images on a UiScene canvas laid out for 1080
 * by 1920, change layout fields or the screen size, and compare the result with sums written out
 * in the expected values. Layout fields and transforms describe the same placement, and Sync
 * brings one in line with the other after a direct write. The last tests cover layers, partly
 * filled images and group fading.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "UiTestScene.h"

using namespace engine;

namespace {

void ExpectNearVec2(glm::vec2 actual, glm::vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}

TEST(UiLayout, TheReferenceResolutionScalesToTheScreen)
{
    testing_support::TestEngine test;
    test.engine.GetInput().SetScreenSize({540, 960});
    testing_support::UiScene ui(test);
    Image& image = ui.AddImage("Coin", {100, -200}, {200, 100});

    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 0.5f);
    const Rect rect = image.GetRect().ScreenRect();
    // Every reference length is halved. From the screen's middle (270, 480) the offset (100, -200)
    // becomes (50, -100) and half the size becomes (50, 25), so the lower left corner is (270,
    // 355).
    ExpectNearVec2(rect.Min, {270 + 50 - 50, 480 - 100 - 25});
    ExpectNearVec2(rect.Size(), {100, 50});
    // World space is screen pixels: the pivot's position is its screen point.
    ExpectNearVec2(glm::vec2(image.GetTransform().Position()), {320, 380});
    ExpectNearVec2(ui.canvas->ScreenToCanvas({270, 480}), {540, 960});
    ExpectNearVec2(ui.canvas->CanvasToScreen({1080, 1920}), {540, 960});

    glm::vec2 local;
    // Local coordinates are in reference units from the pivot: 25 screen pixels to its right are
    // 50 units at scale 0.5.
    ASSERT_TRUE(image.GetRect().ScreenToLocal({320 + 25, 380}, local));
    ExpectNearVec2(local, {50, 0});
    ExpectNearVec2(image.GetRect().LocalToScreen({-100, -50}), rect.Min);
}

TEST(UiLayout, AnchorsKeepAnElementAtItsCornerWhenTheScreenChanges)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& badge = ui.AddImage("Badge", {-50, -50}, {100, 100});
    RectTransform& rect = badge.GetRect();
    // Anchors and pivot all in the upper right corner make the offset a margin: the badge's corner
    // sits 50 in from the screen's, at (1030, 1870).
    rect.AnchorMin = rect.AnchorMax = rect.Pivot = glm::vec2(1.0f);
    rect.Sync();
    ExpectNearVec2(rect.ScreenRect().Max, {1030, 1870});

    test.engine.GetInput().SetScreenSize({1080, 2340});
    // The new screen has a different shape, so the scale is read from the canvas and the expected
    // margin is 50 times that scale. The stored offset itself must not change.
    const float scale = ui.canvas->ScaleFactor();
    ExpectNearVec2(rect.ScreenRect().Max, glm::vec2(1080, 2340) - 50.0f * scale);
    EXPECT_EQ(rect.AnchoredPosition, glm::vec2(-50, -50));
}

TEST(UiLayout, StretchedElementsFollowTheirParentsSize)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& panel = ui.AddImage("Panel", {0, 0}, {600, 400});
    Image& strip = ui.AddImage("Strip", {0, 0}, {-40, 100}, &panel.GetTransform());
    RectTransform& rect = strip.GetRect();
    rect.AnchorMin = {0, 0};
    rect.AnchorMax = {1, 0};
    rect.Pivot = {0.5f, 0};
    rect.Sync();
    // The anchors span the panel's width, so the horizontal size is a difference from it: 600 - 40
    // = 560. Vertically they meet at the bottom edge, so 100 is the plain height.
    ExpectNearVec2(rect.Size(), {560, 100});
    ExpectNearVec2(rect.ScreenRect().Min, {540 - 280, 960 - 200});

    panel.GetRect().SizeDelta = {800, 400};
    // Only the panel was changed; the strip's size follows it as 800 - 40 = 760.
    ExpectNearVec2(rect.Size(), {760, 100});
    // Axis 0 is the width. The anchors still span the 800-wide panel, and the result is 300 in
    // total rather than 300 added to the panel's width.
    rect.SetSizeWithCurrentAnchors(0, 300);
    ExpectNearVec2(rect.Size(), {300, 100});
}

TEST(UiLayout, MovingTheTransformBecomesTheAnchoredPosition)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& coin = ui.AddImage("Coin", {0, 0}, {50, 50});
    RectTransform& rect = coin.GetRect();

    coin.GetTransform().SetPosition({100, 200, 0});
    // Sync works in both directions, depending on which side was written. Here the moved transform
    // becomes an offset from the centre, (-440, -760); further down a new offset of (10, 20) moves
    // the transform to (550, 980).
    rect.Sync();
    ExpectNearVec2(rect.AnchoredPosition, {100 - 540, 200 - 960});
    ExpectNearVec2(rect.ScreenRect().Center(), {100, 200});

    rect.AnchoredPosition = {10, 20};
    rect.Sync();
    ExpectNearVec2(glm::vec2(coin.GetTransform().Position()), {550, 980});
}

TEST(UiLayout, FreshElementsLiveOnTheInterfaceLayer)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    EXPECT_EQ(ui.canvas->Object().Layer(), kUiLayer);
    EXPECT_EQ(ui.AddImage("Icon", {0, 0}, {10, 10}).Object().Layer(), kUiLayer);

    GameObject& chosen = test.engine.CreateObject("Chosen", &ui.canvas->GetTransform());
    // The layer is chosen before the RectTransform is added, and adding it must not replace that
    // choice with the interface layer.
    chosen.SetLayer(3);
    chosen.AddComponent<RectTransform>();
    EXPECT_EQ(chosen.Layer(), 3);
}

TEST(UiLayout, FilledImagesCoverTheirShare)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& bar = ui.AddImage("Bar", {0, 0}, {200, 50});
    bar.DrawMode = ImageMode::Filled;
    bar.FillAmount = 0.25f;
    // The rectangle is relative to the centred pivot, so the bar runs from -100 to 100. A quarter
    // of 200 is 50 wide, taken from the left with origin 0 and from the right with origin 1.
    EXPECT_EQ(bar.CoveredRect(), (Rect{{-100, -25}, {-50, 25}}));
    bar.FillOrigin = 1;
    EXPECT_EQ(bar.CoveredRect(), (Rect{{50, -25}, {100, 25}}));
    bar.Fill = FillMethod::Vertical;
    bar.FillOrigin = 0;
    bar.FillAmount = 2.0f;  // limited to the whole
    EXPECT_EQ(bar.CoveredRect(), (Rect{{-100, -25}, {100, 25}}));

    bar.DrawMode = ImageMode::Simple;
    bar.PreserveAspect = true;
    // The argument is the picture's width divided by its height. A square fitted into 200 by 50 is
    // limited by the height, so it covers 50 by 50 in the middle. The fill settings left over from
    // above play no part in this mode.
    EXPECT_EQ(bar.CoveredRect(1.0f), (Rect{{-25, -25}, {25, 25}}));
}

TEST(UiLayout, DrawOrderIsTreeOrderAndGroupsFadeTheirBranch)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& back = ui.AddImage("Back", {0, 0}, {100, 100});
    Image& child = ui.AddImage("Child", {0, 0}, {10, 10}, &back.GetTransform());
    Image& front = ui.AddImage("Front", {0, 0}, {100, 100});
    back.Object().AddComponent<CanvasGroup>().Alpha = 0.5f;
    child.Color.a = 0.5f;

    // A parent is drawn before its child, and the whole branch before the next sibling, so Front
    // ends up on top. The canvas itself adds no entry.
    const std::vector<UiDrawItem> items = UiSystem::Current()->DrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Element, &back);
    EXPECT_EQ(items[1].Element, &child);
    EXPECT_EQ(items[2].Element, &front);
    // The child's own alpha is multiplied by that of the group above it: 0.5 * 0.5 = 0.25. Front
    // is outside the group and keeps its full alpha.
    EXPECT_FLOAT_EQ(child.DrawColor().a, 0.25f);
    EXPECT_FLOAT_EQ(front.DrawColor().a, 1.0f);
}
