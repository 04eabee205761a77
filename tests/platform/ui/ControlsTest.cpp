/*
 * Drives buttons, toggles, input fields and scroll views the way a player would, through taps,
 * finger moves and typed text, and checks what they report. UiScene supplies a canvas and images
 * on it; the tests add controls to those images and run frames so that the input reaches them.
 * Pages builds a scroll view with a button inside, which lets the drag tests check that one finger
 * either clicks or scrolls. The opening test loads a real screen template instead of building its
 * own elements.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "UiTestScene.h"

using namespace engine;

namespace {
// The middle of the 1080 by 1920 screen, where images added at offset (0, 0) are centred, so a tap
// here hits them.
constexpr glm::vec2 kCentre{540.0f, 960.0f};
}

TEST(UiControls, TheStartScreenTemplateLoadsAndItsButtonClicks)
{
    testing_support::TestEngine test(POPSHOT_CONTENT_DIR);
    // Set before the template is created. Half of 1080 by 1920 gives a scale of 0.5, so a wrong
    // scale would show in the button's rectangle.
    test.engine.GetInput().SetScreenSize({540, 960});
    GameObject* screen = test.assets->Instantiate("ui/StartScreen");
    ASSERT_NE(screen, nullptr);
    Transform* label = screen->GetTransform().Find("Hint/TapToPlay/Face");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Owner().GetComponent<Text>()->Value, "TAP TO PLAY");
    Button* button = screen->GetComponentInChildren<Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });

    // Taken before the tap because the click changes what is on the screen; the same rectangle
    // then supplies the tap point.
    const Rect rect = button->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.Size().x, 210.0f, 1e-3f);  // 420 reference units on a half-size screen
    EXPECT_NEAR(rect.Min.y, 90.0f, 1e-3f);
    // The label is decoration: taps on it fall through to the game.
    EXPECT_FALSE(UiSystem::Current()->ElementAt(label->Owner().GetComponent<RectTransform>()->ScreenRect().Center()));
    // The click opens the shop over the whole screen.
    testing_support::UiScene(test).Tap(rect.Center());
    EXPECT_EQ(clicks, 1);
}

TEST(UiControls, ATogglesClickFlipsItAndShowsTheCheckMark)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& box = ui.AddImage("Sound", {0, 0}, {100, 100});
    Image& mark = ui.AddImage("Mark", {0, 0}, {60, 60}, &box.GetTransform());
    // The mark covers the middle of the box, exactly where the taps land; leaving it out of hit
    // testing lets them reach the box.
    mark.RaycastTarget = false;
    Toggle& toggle = box.Object().AddComponent<Toggle>();
    toggle.CheckMark = &mark;
    std::vector<bool> heard;
    toggle.ValueChanged.Add([&](bool on) { heard.push_back(on); });

    // Sets a known starting state without raising ValueChanged, yet still hides the mark. The
    // listener is already attached, so a notification here would show up as a third entry.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.Enabled());
    ui.Tap(kCentre);
    ui.Tap(kCentre);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.IsOn);
    EXPECT_FALSE(mark.Enabled());
}

TEST(UiControls, AnInputFieldTakesTypedTextWhileFocused)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& frame = ui.AddImage("LevelField", {0, 0}, {300, 80});
    GameObject& labelObject = test.engine.CreateObject("Label", &frame.GetTransform());
    Text& label = labelObject.AddComponent<Text>();
    InputField& field = frame.Object().AddComponent<InputField>();
    field.TextComponent = &label;
    // These two rules filter typed text as it arrives. From "4a-25" the letter and the minus after
    // a digit are dropped, leaving "425". The limit of 3 counts accepted characters, otherwise
    // typing would have stopped after "4".
    field.ContentType = InputContent::IntegerNumber;
    field.CharacterLimit = 3;
    std::string submitted;
    field.EndEdit.Add([&](const std::string& text) { submitted = text; });
    UiSystem& system = *UiSystem::Current();

    system.TypeText("12");  // not focused yet
    EXPECT_EQ(field.Value, "");
    ui.Tap(kCentre);
    EXPECT_TRUE(field.IsFocused());
    system.TypeText("4a-25");
    EXPECT_EQ(field.Value, "425");
    EXPECT_EQ(label.Value, "425");
    system.DeleteBackward();
    system.SubmitFocused();
    // Deleting turns "425" into "42", and submitting both passes that value to EndEdit and takes
    // the focus away.
    EXPECT_EQ(submitted, "42");
    EXPECT_FALSE(field.IsFocused());

    ui.Tap(kCentre);
    // The field covers 300 by 80 around the centre, so this corner point is well outside it.
    ui.Tap({10, 10});  // a press elsewhere ends editing
    EXPECT_FALSE(field.IsFocused());
}

namespace {

// A 500×300 window on a strip of three 500-wide pages, with a button on the first page.
struct Pages {
    // The handlers capture this, so a Pages object must stay where it was built for as long as its
    // controls can raise events; do not copy or move it.
    explicit Pages(testing_support::UiScene& ui)
    {
        Image& window = ui.AddImage("Window", {0, 0}, {500, 300});
        window.Object().AddComponent<RectMask>();
        Image& strip = ui.AddImage("Content", {0, 0}, {1500, 300}, &window.GetTransform());
        RectTransform& rect = strip.GetRect();
        // Fixing the strip by its left edge to the window's left edge makes offset 0 the first
        // page. The strip can then travel 1500 - 500 = 1000 units to the left.
        rect.AnchorMin = rect.AnchorMax = {0, 0.5f};
        rect.Pivot = {0, 0.5f};
        rect.SetAnchoredPosition({0, 0});
        scroll = &window.Object().AddComponent<ScrollRect>();
        scroll->Content = &rect;
        // Without inertia the content stays where the finger leaves it, so positions after a
        // release can be worked out exactly.
        scroll->Inertia = false;
        bar = &ui.test.engine.CreateObject("Bar").AddComponent<Scrollbar>();
        scroll->HorizontalScrollbar = bar;
        Image& item = ui.AddImage("Item", {250, 0}, {200, 200}, &strip.GetTransform());
        // Measured from the strip's left edge, offset 250 is the middle of the first page, which
        // puts the button at the centre of the screen, right under the press.
        item.GetRect().AnchorMin = item.GetRect().AnchorMax = {0, 0.5f};
        button = &item.Object().AddComponent<Button>();
        button->OnClick.AddListener([this] { ++clicks; });
        scroll->DragBegan.Add([this](const PointerEventData&) { ++began; });
        scroll->DragEnded.Add([this](const PointerEventData&) { ++ended; });
    }

    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    int began = 0;
    int ended = 0;
};

}

TEST(UiControls, DraggingAScrollViewMovesItsContentWithoutClickingWhatItStartedOn)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Pages pages(ui);
    Input& input = test.engine.GetInput();
    EXPECT_FLOAT_EQ(pages.scroll->HorizontalNormalizedPosition(), 0.0f);

    input.PressFinger(0, kCentre);  // on the button
    test.Frames(1);
    // Five moves of 100 pull the content 500 to the left, half of its 1000 units of travel, hence
    // the 0.5 below. All of the movement counts, including the first move that turned the press
    // into a drag.
    for (int step = 1; step <= 5; ++step) {
        input.MoveFinger(0, kCentre - glm::vec2(step * 100.0f, 0));
        test.Frames(1);
    }
    EXPECT_TRUE(pages.scroll->IsDragging());
    // Once the drag begins the button gives up its press, so the release below does not count as a
    // click.
    EXPECT_FALSE(pages.button->IsPressed());
    input.ReleaseFinger(0);
    test.Frames(1);

    EXPECT_EQ(pages.clicks, 0);
    EXPECT_EQ(pages.began, 1);
    EXPECT_EQ(pages.ended, 1);
    EXPECT_NEAR(pages.scroll->HorizontalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_NEAR(pages.bar->Value, 0.5f, 1e-3f);

    // The bar drives the content too.
    pages.bar->SetValue(1.0f);
    // Setting the bar moves the content within the same call, with no frame needed in between.
    EXPECT_NEAR(pages.scroll->HorizontalNormalizedPosition(), 1.0f, 1e-3f);
    // Content outside the window cannot be tapped through it.
    EXPECT_EQ(UiSystem::Current()->ElementAt(kCentre + glm::vec2(300, 0)), nullptr);
}

TEST(UiControls, AnElasticScrollViewSpringsBackInside)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Pages pages(ui);
    Input& input = test.engine.GetInput();

    input.PressFinger(0, kCentre - glm::vec2(100, 0));
    test.Frames(1);
    // The finger travels 300 to the right while the content is already at its left limit. The
    // content follows only part of the way, so its offset lies strictly between 0 and 300.
    input.MoveFinger(0, kCentre + glm::vec2(200, 0));  // past the left end
    test.Frames(1);
    const float stretched = pages.scroll->Content->AnchoredPosition.x;
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 300.0f);  // resisted
    input.ReleaseFinger(0);
    test.Seconds(1.0);
    // The return does not depend on inertia, which Pages turns off. The margin of half a unit
    // allows for a spring that settles gradually.
    EXPECT_NEAR(pages.scroll->Content->AnchoredPosition.x, 0.0f, 0.5f);
}
