/*
 * Checks how headshots and bonus kills are counted and shown. A headshot enters through the
 * feedback label and reaches the static counter, which raises the level count and the saved tally
 * and notifies its listeners; the counter label then changes its text at once or waits for an icon
 * to fly in and land. Hud wires these parts by hand, with or without flights, while the template
 * test uses the shipped content. The level count is static, so it outlives a single object, and a
 * new counter or feedback label sets it back to zero.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/hud/FeedbackText.h"
#include "game/hud/HeadshootAnimationUI.h"
#include "game/hud/HeadshootCounter.h"
#include "game/hud/HeadshootCounterUI.h"
#include "game/persistence/GamePrefs.h"
#include "platform/device/Haptics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

using namespace game;
using testing_support::TestEngine;

namespace {

// The HUD of a game scene: a counter label, the flights that feed it and the feedback label.
struct Hud {
    // Without flights, both the flights pointer here and the label's AnimationUI are left unset,
    // which selects the path where the text changes at once.
    explicit Hud(bool withFlights)
    {
        test.engine.CreateObject("Camera").AddComponent<engine::Camera>();
        engine::GameObject& canvas = test.engine.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& label = test.engine.CreateObject("Counter", &canvas.GetTransform());
        label.AddComponent<engine::RectTransform>().AnchoredPosition = {400, 800};
        text = &label.AddComponent<engine::Text>();
        counter = &label.AddComponent<HeadshootCounterUI>();
        counter->Text = text;
        label.AddComponent<HeadshootCounter>();
        if (withFlights) {
            engine::GameObject& layer = test.engine.CreateObject("Flights", &canvas.GetTransform());
            layer.AddComponent<engine::RectTransform>();
            flights = &layer.AddComponent<HeadshootAnimationUI>();
            flights->RefObject.Key = "hud/HeadshotIcon";
            flights->StartPositionRect = label.GetComponent<engine::RectTransform>();
            counter->AnimationUI = flights;
        }
        feedback = &test.engine.CreateObject("Feedback").AddComponent<FeedbackText>();
        test.Frames(1);
    }
    // Icons in flight are children of the flight layer, so its child count is the number on
    // screen.
    int IconsOnScreen() const { return flights ? flights->GetTransform().ChildCount() : 0; }

    TestEngine test{POPSHOT_CONTENT_DIR};
    engine::Text* text = nullptr;
    HeadshootCounterUI* counter = nullptr;
    HeadshootAnimationUI* flights = nullptr;
    FeedbackText* feedback = nullptr;
};

}

TEST(HeadshootCounter, CountsTheLevelAndTheSavedLifetimeTally)
{
    TestEngine test;
    GamePrefs::AddHeadshoots();  // an earlier level's
    std::vector<std::pair<int, glm::vec3>> heads;
    std::vector<int> bonuses;
    HeadshootCounter::WasHeadshootNumberChanged().Add([&](int count, glm::vec3 at) { heads.emplace_back(count, at); });
    HeadshootCounter::WasBonusNumberChanged().Add([&](int count, glm::vec3) { bonuses.push_back(count); });
    test.engine.CreateObject("Counter").AddComponent<HeadshootCounter>();
    test.Frames(1);

    HeadshootCounter::AddedHeadshoot({1, 2, 3});
    HeadshootCounter::AddedBonus({0, 0, 9});
    HeadshootCounter::AddedHeadshoot({4, 5, 6});
    // Headshots and bonuses share one count: two headshots and one bonus make 3, and the saved
    // tally is that plus the earlier one, 4.
    EXPECT_EQ(HeadshootCounter::CurentHeadshoot(), 3);
    EXPECT_EQ(GamePrefs::GetHeadshoots(), 4);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].first, 1);
    EXPECT_EQ(heads[0].second, glm::vec3(1, 2, 3));
    // Listeners receive the shared total and not a count of their own kind: the headshots report 1
    // and 3, and the bonus between them reports 2.
    EXPECT_EQ(heads[1].first, 3);
    EXPECT_EQ(bonuses, std::vector<int>{2});

    // The next scene's counter starts the level count again; the lifetime tally stays.
    test.engine.CreateObject("NextCounter").AddComponent<HeadshootCounter>();
    test.Frames(1);
    EXPECT_EQ(HeadshootCounter::CurentHeadshoot(), 0);
    EXPECT_EQ(GamePrefs::GetHeadshoots(), 4);
}

TEST(FeedbackText, IsTheOnePlaceAHeadshotIsCounted)
{
    TestEngine test;
    // The count is returned by reference, so the test can leave a stale 5 behind for the new label
    // to clear.
    HeadshootCounter::CurentHeadshoot() = 5;
    FeedbackText& feedback = test.engine.CreateObject("Feedback").AddComponent<FeedbackText>();
    EXPECT_EQ(FeedbackText::Instance(), &feedback);
    EXPECT_EQ(HeadshootCounter::CurentHeadshoot(), 0) << "a new feedback label starts the count";
    feedback.PlayHead({0, 1, 0});
    // This and the next call show other messages and must leave both counts alone.
    feedback.PlayBabum();
    feedback.PlayTntEnemy();
    EXPECT_EQ(HeadshootCounter::CurentHeadshoot(), 1);
    EXPECT_EQ(GamePrefs::GetHeadshoots(), 1);
}

TEST(HeadshootCounterUI, WithoutFlightsTheTextUpdatesAtOnce)
{
    Hud hud(false);
    EXPECT_EQ(hud.text->Value, "+0");
    hud.feedback->PlayHead({0, 1, 5});
    // No frame runs between the headshot and this check, so the text must change inside the call
    // itself.
    EXPECT_EQ(hud.text->Value, "+1");
    HeadshootCounter::AddedBonus({0, 1, 5});
    EXPECT_EQ(hud.text->Value, "+2");
}

TEST(HeadshootCounterUI, AHeadshotIconLeavesAfterHalfASecondAndLandsOnTheCounter)
{
    Hud hud(true);
    // The haptics count may already hold earlier pulses, so the test compares the difference, one
    // for each landing.
    const int haptics = engine::Haptics::LightCount();
    hud.feedback->PlayHead({0, 1.5f, 6});
    hud.feedback->PlayHead({0.5f, 1.5f, 6});
    EXPECT_EQ(HeadshootCounter::CurentHeadshoot(), 2) << "counted at once";
    // The headshots are already counted, but their icons still wait out the half second, so the
    // label shows the old total.
    hud.test.Seconds(0.4);
    EXPECT_EQ(hud.IconsOnScreen(), 0);
    EXPECT_EQ(hud.text->Value, "+0");

    // Now at 0.55 s both icons have left; 0.3 s later, at 0.85 s, both must have landed.
    hud.test.Seconds(0.15);
    EXPECT_EQ(hud.IconsOnScreen(), 2);
    hud.test.Seconds(0.3);
    EXPECT_EQ(hud.IconsOnScreen(), 0);
    EXPECT_EQ(hud.text->Value, "+2") << "each landing shows the current total";
    EXPECT_EQ(engine::Haptics::LightCount(), haptics + 2);
}

TEST(HeadshootCounterUI, BonusIconsLeaveAtOnce)
{
    Hud hud(true);
    int landed = 0;
    hud.flights->OnAnimationComplited.AddListener([&] { ++landed; });
    // The cast is needed because an int variable may not be narrowed to float inside braces.
    for (int i = 0; i < 3; ++i)
        HeadshootCounter::AddedBonus({static_cast<float>(i), 1, 8});
    // Two frames are enough because bonus icons skip the half-second wait of the headshots.
    hud.test.Frames(2);
    EXPECT_EQ(hud.IconsOnScreen(), 3);
    hud.test.Seconds(0.3);
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(hud.text->Value, "+3");
}

TEST(HeadshootCounterUI, AHiddenCounterStillCountsButSendsNoIcon)
{
    Hud hud(true);
    hud.counter->Object().SetActive(false);
    hud.feedback->PlayHead({0, 1, 5});
    hud.test.Seconds(1.0);
    EXPECT_EQ(hud.IconsOnScreen(), 0);
    EXPECT_EQ(HeadshootCounter::CurentHeadshoot(), 1);
    hud.counter->Object().SetActive(true);
    // Brings the text up to the total that was counted while the label was hidden.
    hud.counter->Refresh();
    EXPECT_EQ(hud.text->Value, "+1");
}

TEST(HeadshootAnimationUI, FlightsFromTheScreenComeOneAfterAnother)
{
    Hud hud(true);
    // Both fields now refer to the counter's own rect, so the test is about the number and spacing
    // of the flights and not their path.
    hud.flights->GoPosition = hud.flights->StartPositionRect;
    int called = 0;
    hud.flights->PLayMultipleOnScreen(4, [&] { ++called; });
    hud.test.Frames(1);
    // Fewer than four icons after one frame shows that the flights are spread out; the callback
    // then runs once for each of them.
    EXPECT_LT(hud.IconsOnScreen(), 4);
    hud.test.Seconds(2.0);
    EXPECT_EQ(called, 4);
    EXPECT_EQ(hud.IconsOnScreen(), 0);
}

TEST(HudTemplates, AHeadshotShowsHeadThenTheIconLandsAndTheCounterPulses)
{
    TestEngine test{POPSHOT_CONTENT_DIR};
    test.engine.CreateObject("Camera").AddComponent<engine::Camera>();
    engine::GameObject& canvas = test.engine.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject* counter = test.assets->Instantiate("hud/HeadshotCounter", &canvas.GetTransform());
    engine::GameObject* feedback = test.assets->Instantiate("hud/FeedbackText", &canvas.GetTransform());
    ASSERT_TRUE(counter && feedback);
    test.Frames(1);
    // The parts are looked up by name and used without a null check, so renaming them in the
    // templates breaks this test.
    engine::Transform& head = *feedback->GetTransform().Find("Head");
    engine::Transform& boom = *feedback->GetTransform().Find("Boom");
    engine::Transform& label = *counter->GetTransform().Find("Label");
    EXPECT_EQ(label.Owner().GetComponent<engine::Text>()->Value, "+0");

    FeedbackText::Instance()->PlayHead({0, 1.5f, 6});
    test.Seconds(0.15);
    EXPECT_GT(head.LocalScale().x, 0.5f) << "\"Head\" pops up";
    EXPECT_EQ(boom.LocalScale().x, 0.0f);
    // Now 0.75 s after the headshot: the icon has waited half a second and flown in, and the label
    // is caught while still enlarged.
    test.Seconds(0.6);
    EXPECT_EQ(label.Owner().GetComponent<engine::Text>()->Value, "+1");
    EXPECT_GT(label.LocalScale().x, 1.0f) << "the counter pulses as the icon lands";
    // Long enough for both animations to finish: a scale of 0 hides the word, while the label
    // returns to its normal size of 1.
    test.Seconds(1.0);
    EXPECT_EQ(head.LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(label.LocalScale().x, 1.0f);

    FeedbackText::Instance()->PlayBabum();
    test.Seconds(0.15);
    EXPECT_GT(boom.LocalScale().x, 0.5f);
    EXPECT_EQ(head.LocalScale().x, 0.0f);
}

TEST(HeadshootCounterUI, AnIconLandingAfterTheCounterIsGoneIsHarmless)
{
    Hud hud(true);
    hud.feedback->PlayHead({0, 1.5f, 6});
    hud.test.Seconds(0.55);
    ASSERT_EQ(hud.IconsOnScreen(), 1);
    // The icon left at 0.5 s and is still in flight. It belongs to the flight layer and not to the
    // label, so it survives this and must still finish and be removed without its target.
    hud.test.engine.Destroy(hud.counter->Object());
    hud.test.Seconds(0.5);
    EXPECT_EQ(hud.IconsOnScreen(), 0);
}
