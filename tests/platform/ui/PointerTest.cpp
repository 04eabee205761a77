/*
 * Checks which interface element a touch or the mouse reaches, from raw input through to button
 * clicks and raycast queries. Each test builds its own engine and canvas and places images by
 * offsets from the centre. It then feeds input and steps frames, since a press or release has to
 * be seen by a frame before its effect is checked. Points are chosen against an element's half
 * size, so resizing an element means working them out again. Click counts add up through a test,
 * so later expectations build on earlier taps.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "UiTestScene.h"

using namespace engine;

namespace {

// The default screen is the reference resolution, so canvas units are pixels and the centre is (540, 960).
constexpr glm::vec2 kScreenCentre{540.0f, 960.0f};

// Adds a Button to the image's object and counts its clicks. The listener holds this, so a counter
// has to stay where it was constructed; a copy's count would never move.
struct ClickCounter {
    Button* button = nullptr;
    int clicks = 0;
    explicit ClickCounter(Image& image) : button(&image.Object().AddComponent<Button>())
    {
        button->OnClick.AddListener([this] { ++clicks; });
    }
};

}

TEST(UiPointer, ButtonUnderThePointerGetsTheClick)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    ClickCounter play(ui.AddImage("Play", {0, 0}, {300, 120}));

    // Half of 300 by 120 is 150 by 60, so (140, 50) is inside near a corner and (160, 0) is 10
    // pixels past the edge.
    ui.Tap(kScreenCentre + glm::vec2(140, 50));
    EXPECT_EQ(play.clicks, 1);
    ui.Tap(kScreenCentre + glm::vec2(160, 0));  // just outside
    ui.Tap({20, 20});
    EXPECT_EQ(play.clicks, 1);

    // A press that slides off before the release is no click.
    test.engine.GetInput().PressFinger(0, kScreenCentre);
    test.Frames(1);
    EXPECT_TRUE(play.button->IsPressed());
    EXPECT_EQ(play.button->State(), SelectionState::Pressed);
    test.engine.GetInput().MoveFinger(0, {20, 20});
    test.Frames(1);
    test.engine.GetInput().ReleaseFinger(0);
    test.Frames(1);
    EXPECT_EQ(play.clicks, 1);
    EXPECT_FALSE(play.button->IsPressed());

    play.button->Interactable = false;
    ui.Tap(kScreenCentre);
    EXPECT_EQ(play.clicks, 1);
    EXPECT_EQ(play.button->State(), SelectionState::Disabled);
}

TEST(UiPointer, AnElementCoveredByAnotherGetsNoClick)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    ClickCounter below(ui.AddImage("Below", {0, 0}, {300, 120}));
    // The cover spans -50 to 250 across and the button -150 to 150, so an offset of 50 falls on
    // both and -120 on the button alone.
    Image& cover = ui.AddImage("Cover", {100, 0}, {300, 300});  // later sibling: drawn on top

    ui.Tap(kScreenCentre + glm::vec2(50, 0));
    EXPECT_EQ(below.clicks, 0);
    ui.Tap(kScreenCentre + glm::vec2(-120, 0));  // the uncovered part
    EXPECT_EQ(below.clicks, 1);

    cover.RaycastTarget = false;
    ui.Tap(kScreenCentre + glm::vec2(50, 0));
    EXPECT_EQ(below.clicks, 2);

    cover.RaycastTarget = true;
    // The image is a raycast target again, so only the group's setting can let this tap through.
    cover.Object().AddComponent<CanvasGroup>().BlocksRaycasts = false;
    ui.Tap(kScreenCentre + glm::vec2(50, 0));
    EXPECT_EQ(below.clicks, 3);
}

TEST(UiPointer, ALabelOnAButtonPassesTheClickToIt)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& image = ui.AddImage("Play", {0, 0}, {300, 120});
    ClickCounter play(image);
    // The label covers the tapped point and has no Button of its own, so the click has to reach
    // the one on its parent.
    ui.AddImage("Label", {0, 0}, {200, 60}, &image.GetTransform());

    ui.Tap(kScreenCentre);
    EXPECT_EQ(play.clicks, 1);
}

TEST(UiPointer, CanvasSortOrderDecidesWhichCanvasIsOnTop)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    ClickCounter front(ui.AddImage("Front", {0, 0}, {300, 300}));
    // The front canvas is also the first created, so its win comes from the sort order and not
    // from being added last.
    ui.canvas->SortOrder = 10;
    testing_support::UiScene back(test);
    ClickCounter behind(back.AddImage("Behind", {0, 0}, {300, 300}));

    ui.Tap(kScreenCentre);
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(behind.clicks, 0);
}

TEST(UiPointer, OverInterfaceQueriesAnswerForTouchesAndTheMouse)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& panel = ui.AddImage("Panel", {0, 0}, {400, 400});
    Image& icon = ui.AddImage("Icon", {0, 0}, {100, 100}, &panel.GetTransform());
    UiSystem& system = *UiSystem::Current();
    Input& input = test.engine.GetInput();

    input.PressFinger(3, kScreenCentre);
    input.PressFinger(4, {30, 30});
    test.Frames(1);
    EXPECT_TRUE(system.IsPointerOverElement(3));
    EXPECT_FALSE(system.IsPointerOverElement(4));
    EXPECT_FALSE(system.IsPointerOverElement(7));  // not down
    // The first finger drives the mouse pointer.
    EXPECT_TRUE(system.IsPointerOverElement());
    input.ReleaseFinger(3);
    input.ReleaseFinger(4);
    test.Frames(2);

    input.MoveMouse({30, 30});
    test.Frames(1);
    EXPECT_FALSE(system.IsPointerOverElement());
    // 150 is within the panel's half size of 200 but beyond the icon's 50, so the panel alone
    // answers.
    input.MoveMouse(kScreenCentre + glm::vec2(150, 150));
    test.Frames(1);
    EXPECT_TRUE(system.IsPointerOverElement());

    // Hits come front to back: the icon, a child drawn over its panel, is first.
    const std::vector<UiHit> hits = system.RaycastAll(kScreenCentre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object, &icon.Object());
    EXPECT_EQ(hits[1].Object, &panel.Object());
    for (const UiHit& hit : hits)
        EXPECT_EQ(hit.Layer, kUiLayer);

    // The icon goes with its parent, and the mouse still rests where the panel was, so both
    // queries must come back empty.
    panel.Object().SetActive(false);
    EXPECT_TRUE(system.RaycastAll(kScreenCentre).empty());
    EXPECT_FALSE(system.IsPointerOverElement());
}

TEST(UiPointer, HitsFollowRotationAndScale)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& bar = ui.AddImage("Bar", {0, 0}, {400, 40});
    UiSystem& system = *UiSystem::Current();
    EXPECT_TRUE(system.ElementAt(kScreenCentre + glm::vec2(180, 0)));
    EXPECT_FALSE(system.ElementAt(kScreenCentre + glm::vec2(0, 180)));

    // A quarter turn swaps the half sizes of 200 by 20. No frame runs before the queries, so they
    // must follow the transform as it stands.
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(system.ElementAt(kScreenCentre + glm::vec2(180, 0)));
    EXPECT_TRUE(system.ElementAt(kScreenCentre + glm::vec2(0, 180)));

    // Half scale leaves 100 of the bar's half length, so 180 now misses and 90 hits.
    bar.GetTransform().SetLocalScale(glm::vec3(0.5f));
    EXPECT_FALSE(system.ElementAt(kScreenCentre + glm::vec2(0, 180)));
    EXPECT_TRUE(system.ElementAt(kScreenCentre + glm::vec2(0, 90)));
}
