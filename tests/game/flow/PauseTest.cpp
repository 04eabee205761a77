#include <gtest/gtest.h>

#include "game/flow/PauseScreen.h"
#include "game/flow/SlowMouSetter.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "support/TestEngine.h"

using namespace game;
using testing_support::TestEngine;

namespace {

struct PauseScene {
    PauseScene()
    {
        engine::GameObject& hud = test.engine.CreateObject("Hud");
        panel = &test.engine.CreateObject("Panel", &hud.GetTransform());
        hud.SetActive(false);
        screen = &hud.AddComponent<PauseScreen>();
        screen->Panel = panel;
        hud.SetActive(true);
        test.Frames(1);
    }
    void Back()
    {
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
    for (float found : {1.0f, 0.2f}) {
        PauseScene scene;
        engine::Time::SetTimeScale(found);
        EXPECT_FALSE(scene.panel->ActiveSelf());
        scene.Back();
        EXPECT_TRUE(scene.screen->IsPaused());
        EXPECT_TRUE(scene.panel->ActiveSelf());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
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
    engine::Application::Current().Paused.Raise(true);
    EXPECT_TRUE(scene.screen->IsPaused());
    engine::Application::Current().Paused.Raise(false);
    EXPECT_TRUE(scene.screen->IsPaused()) << "coming back shows the pause screen; the player resumes";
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
    scene.test.Seconds(3.0);
    scene.Back();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), slow.SlowMowValue);
    scene.test.Seconds(slow.MaxSlowRealSeconds - 0.5 - 0.1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), slow.SlowMowValue) << "the pause did not shorten it";
    scene.test.Seconds(0.2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}
