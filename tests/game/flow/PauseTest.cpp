/*
 * Checks that pausing stops game time and that resuming restores the time scale the pause found,
 * with the pause coming from the back action, a lost focus or a tap on the HUD button. The earlier
 * tests build a bare HUD in a test engine through a small fixture; the last two boot the shipped
 * game, since button positions and draw order come from its content. The pause screen shares one
 * global time scale with slow motion and with pop-ups that freeze the game, so the tests read it
 * back to see who holds it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/flow/PauseScreen.h"
#include "game/flow/SlowMouSetter.h"
#include "game/offers/TimeFreeze.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "support/ShippedGame.h"
#include "support/TestEngine.h"

using namespace game;
using testing_support::TestEngine;

namespace {

// Each test builds its own scene, so no pause carries over to the next. The two pointers refer to
// objects made by the engine in `test` and must not be used after the scene is gone.
struct PauseScene {
    PauseScene()
    {
        engine::GameObject& hud = test.engine.CreateObject("Hud");
        panel = &test.engine.CreateObject("Panel", &hud.GetTransform());
        // The HUD is inactive while the screen is added, so `Panel` is already set when the
        // component first becomes active.
        hud.SetActive(false);
        screen = &hud.AddComponent<PauseScreen>();
        screen->Panel = panel;
        hud.SetActive(true);
        test.Frames(1);
    }
    void Back()
    {
        // The press is only an input event; the frame after it lets the screen react, so callers
        // can check the result at once.
        test.engine.GetInput().PressBack();
        test.Frames(1);
    }

    TestEngine test;
    engine::GameObject* panel = nullptr;
    PauseScreen* screen = nullptr;
};

}

TEST(PauseScreen, BackFreezesTheGameAndGivesBackTheTimeScaleItFound)
{
    // With 1.0 alone, a resume that simply wrote 1 would pass. Starting from 0.2 shows that the
    // old scale is really remembered.
    for (float found : {1.0f, 0.2f}) {
        PauseScene scene;
        engine::Time::SetTimeScale(found);
        EXPECT_FALSE(scene.panel->ActiveSelf());
        scene.Back();
        EXPECT_TRUE(scene.screen->IsPaused());
        EXPECT_TRUE(scene.panel->ActiveSelf());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
        // Frames still run during the paused second, so an unchanged step count shows that the
        // zero scale holds physics back.
        const std::int64_t steps = engine::Time::FixedStepCount();
        scene.test.Seconds(1.0);
        EXPECT_EQ(engine::Time::FixedStepCount(), steps) << "nothing moves while paused";
        scene.screen->Pause();  // a second pause must not take 0 as the scale to give back
        scene.Back();
        EXPECT_FALSE(scene.screen->IsPaused());
        EXPECT_FALSE(scene.panel->ActiveSelf());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), found);
    }
}

TEST(PauseScreen, LosingFocusPausesAndTheHudGoingAwayNeverLeavesTheGameFrozen)
{
    PauseScene scene;
    // The event is raised directly and no frame follows, so the listener itself has to pause
    // before `Raise` returns.
    engine::Application::Current().Paused.Raise(true);
    EXPECT_TRUE(scene.screen->IsPaused());
    engine::Application::Current().Paused.Raise(false);
    EXPECT_TRUE(scene.screen->IsPaused()) << "coming back shows the pause screen; the player resumes";
    // The object is switched off while still paused, and the scale is read without running a
    // frame: going inactive must itself give the time back.
    scene.screen->Object().SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    engine::Application::Current().Paused.Raise(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "an inactive HUD does not listen";
}

TEST(PauseScreen, SlowMotionPausedMidThrowEndsAfterTheResumeWhenItWouldHave)
{
    PauseScene scene;
    SlowMouSetter& slow = scene.test.engine.CreateObject("Slow").AddComponent<SlowMouSetter>();
    slow.CanSeet = true;
    slow.SetSlowMou();
    scene.test.Seconds(0.5);
    scene.Back();
    // Three seconds is longer than the slow motion may last, so if paused time counted, the slow
    // motion would be over by the resume.
    scene.test.Seconds(3.0);
    scene.Back();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), slow.SlowMowValue);
    // Half a second was used before the pause, so this wait ends 0.1 s short of the limit and the
    // scale must still be slow. The 0.2 s that follow end 0.1 s past it.
    scene.test.Seconds(slow.MaxSlowRealSeconds - 0.5 - 0.1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), slow.SlowMowValue) << "the pause did not shorten it";
    scene.test.Seconds(0.2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// A pop-up (or the QA menu) that froze the game gives the time back itself; neither the back action
// nor a lost focus may pause on top of it and hand a frozen game back on resume.
TEST(PauseScreen, AGameAPopUpFrozeIsNotPausedOnTop)
{
    // Lambdas without captures convert to plain function pointers, so both ways of pausing run
    // through the same checks.
    const struct {
        const char* how;
        void (*pause)(PauseScene&);
    } ways[] = {
        {"back", [](PauseScene& scene) { scene.Back(); }},
        {"focus lost", [](PauseScene&) { engine::Application::Current().Paused.Raise(true); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        PauseScene scene;
        TimeFreeze::Hold();
        way.pause(scene);
        EXPECT_FALSE(scene.screen->IsPaused());
        EXPECT_FALSE(scene.panel->ActiveSelf());
        // Checked again after the release, because a refused pause must be dropped and not kept
        // waiting until time runs again.
        TimeFreeze::Release();
        EXPECT_FALSE(scene.screen->IsPaused()) << "no pause screen over a running game";
        // The player's own pause and resume afterwards leave the game running.
        scene.Back();
        EXPECT_TRUE(scene.screen->IsPaused());
        scene.Back();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

namespace {

// Where the pause button's picture is drawn, from the interface's draw list.
engine::Rect DrawnPauseButton()
{
    // Searching the draw list instead of the scene gives the place where the button really
    // appears, and finds nothing if it is not drawn.
    for (const engine::UiDrawItem& item : engine::UiSystem::Current()->DrawList())
        if (item.Element->Object().Name() == "PauseButton")
            return item.Rect->ScreenRect();
    // ASSERT macros need a void function, so the failure is recorded here and an empty rectangle
    // is returned.
    ADD_FAILURE() << "no pause button is drawn";
    return {};
}

}

// A tap anywhere on the drawn pause button pauses, on any portrait screen the window can hand the
// game; a tap just beside it does not.
TEST(PauseScreen, TheHudButtonPausesWhereverItIsDrawn)
{
    // The first two sizes share the 9:16 shape at different scales; 720x1560 is 9:19.5 and 405x945
    // is 9:21, so the layout is tried on taller screens too.
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(720, 1560), glm::ivec2(405, 945)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::Options options;
        options.Width = size.x;
        options.Height = size.y;
        testing_support::ShippedGame game(options);
        ASSERT_TRUE(game.StartPlay());
        PauseScreen* screen = PauseScreen::Instance();
        ASSERT_NE(screen, nullptr);
        const engine::Rect button = DrawnPauseButton();
        const glm::vec2 in(3.0f);
        // The centre and the four corners, each corner moved 3 inwards: a button spanning x 100 to
        // 160 is tapped at 103 and 157, and the miss beside it lands at 163.
        for (const glm::vec2 at : {button.Center(), button.Min + in, button.Max - in, glm::vec2(button.Min.x + in.x, button.Max.y - in.y),
                                   glm::vec2(button.Max.x - in.x, button.Min.y + in.y)}) {
            game.Tap(at);
            EXPECT_TRUE(screen->IsPaused()) << "tap at " << at.x << ", " << at.y;
            EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
            screen->Resume();
        }
        for (const glm::vec2 at : {glm::vec2(button.Center().x, button.Min.y - in.y), glm::vec2(button.Max.x + in.x, button.Center().y)}) {
            game.Tap(at);
            EXPECT_FALSE(screen->IsPaused()) << "tap beside it at " << at.x << ", " << at.y;
            // A failed EXPECT does not end the loop, so a tap that wrongly paused is undone before
            // the next point is tried.
            screen->Resume();
        }
    }
}

// A helicopter level shows its finale's headshot timer from the start; paused, the panel covers it
// like the rest of the HUD instead of the timer drawing over the panel.
TEST(PauseScreen, ThePanelCoversTheFinaleDisplaysToo)
{
    engine::Options options;
    options.Level = 16;
    testing_support::ShippedGame game(options);
    ASSERT_TRUE(game.StartPlay());
    PauseScreen* screen = PauseScreen::Instance();
    ASSERT_NE(screen, nullptr);
    screen->Pause();
    game.runner->RunFrames(1);
    const engine::Transform& panel = screen->Panel->GetTransform();
    const engine::Transform& finale = game.runner->GetEngine().Find("Finale")->GetTransform();
    const auto in = [](const engine::UiDrawItem& item, const engine::Transform& branch) { return item.Rect->GetTransform().IsChildOf(branch); };
    const std::vector<engine::UiDrawItem> items = engine::UiSystem::Current()->DrawList();
    const auto first = std::find_if(items.begin(), items.end(), [&](const engine::UiDrawItem& item) { return in(item, panel); });
    ASSERT_NE(first, items.end()) << "the panel is drawn";
    // Without this check the loop below would also pass when the finale draws nothing at all.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const engine::UiDrawItem& item) { return in(item, finale); }))
        << "the finale's timer is on screen";
    // Later items in the list draw over earlier ones of the same sort order. From the panel's
    // first item on, each item sharing its order must therefore belong to the panel; items of
    // another order are not compared.
    for (auto item = first; item != items.end(); ++item)
        if (item->SortOrder == first->SortOrder)
            EXPECT_TRUE(in(*item, panel)) << item->Rect->Object().Name() << " draws over the pause panel";
}
