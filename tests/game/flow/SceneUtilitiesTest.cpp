/*
 * Exercises small scene components one at a time: coin and kill tallies, a delayed event, slow
 * motion, a one-shot trigger zone and a delayed skip to the next level. Each test makes its own
 * engine, adds the component, subscribes counters or reads static state, then advances simulated
 * time and checks just before and just after the moment something is due. `Seconds` counts
 * unscaled time, so the time scale decides how much game time passes within it.
 */
#include <gtest/gtest.h>

#include "game/flow/CharacterTrigerEnterEvent.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/flow/RestartInvokeSc.h"
#include "game/flow/SlowMouSetter.h"
#include "game/flow/TimeDelayedEvent.h"
#include "game/persistence/GamePrefs.h"
#include "game/route/MovingController.h"
#include "platform/core/Environment.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestEngine.h"

using namespace game;

TEST(Tallies, KillsCountEnemiesOnlyAndEveryCoinSourceAddsUp)
{
    testing_support::TestEngine test;
    // Reported before a tallies object exists; the count must still start from 0 once one is
    // created.
    InGameMoneyHelper::EnemyWasKilled(99);
    test.engine.CreateObject("Tallies").AddComponent<InGameMoneyHelper>();
    test.Frames(1);
    EXPECT_EQ(InGameMoneyHelper::CurentKilledEnemy(), 0);
    for (int i = 0; i < 3; ++i)
        InGameMoneyHelper::EnemyWasKilled(10);
    InGameMoneyHelper::IncreseMoneySimple(25);
    InGameMoneyHelper::KillPigg(40);
    EXPECT_EQ(InGameMoneyHelper::CurentKilledEnemy(), 3);
    // 3 kills at 10 make 30, plus 25 simple coins and 40 for the pig gives 95. The pig adds to the
    // money but not to the enemy count, which stays at 3.
    EXPECT_EQ(InGameMoneyHelper::CurentEarnedMoney(), 95);
    EXPECT_EQ(InGameMoneyHelper::KilledPygs(), 1);
    EXPECT_EQ(InGameMoneyHelper::MoneyPigs(), 40);
}

TEST(TimeDelayedEvent, WaitsInGameTimeSoSlowMotionStretchesIt)
{
    testing_support::TestEngine test;
    TimeDelayedEvent& delayed = test.engine.CreateObject("Delay").AddComponent<TimeDelayedEvent>();
    delayed.Time = 2.0f;
    int fired = 0;
    delayed.OnDelayFinish.AddListener([&] { ++fired; });
    engine::Time::SetTimeScale(0.2f);
    delayed.StartEvent();
    // Two game seconds at scale 0.2 take 10 unscaled seconds: after 9.9 only 1.98 have passed,
    // after 10.1 the wait is over.
    test.Seconds(9.9);
    EXPECT_EQ(fired, 0);
    test.Seconds(0.2);
    EXPECT_EQ(fired, 1);

    // Waits run side by side. One starts at 0 s and another at 1 s, and the immediate call fires
    // at once without cancelling either. The first ends at 2 s, so 2.05 s brings the count to 3,
    // and the second ends at 3 s, so 3.05 s brings it to 4.
    engine::Time::SetTimeScale(1.0f);
    delayed.StartEvent();
    test.Seconds(1.0);
    delayed.StartEvent();
    delayed.StartWithoutDelay();
    EXPECT_EQ(fired, 2);
    test.Seconds(1.05);
    EXPECT_EQ(fired, 3);
    test.Seconds(1.0);
    EXPECT_EQ(fired, 4);
}

TEST(TimeDelayedEvent, StartOnPlayBeginsBeforeTheFirstFrame)
{
    testing_support::TestEngine test;
    engine::GameObject& object = test.engine.CreateObject("Delay");
    // Holding the lifecycle lets the delay, the flag and the listener be set before the component
    // starts; released too early, it would start with `StartOnPlay` still unset.
    test.engine.HoldLifecycle(object);
    TimeDelayedEvent& delayed = object.AddComponent<TimeDelayedEvent>();
    delayed.Time = 0.5f;
    delayed.StartOnPlay = true;
    int fired = 0;
    delayed.OnDelayFinish.AddListener([&] { ++fired; });
    test.engine.ReleaseLifecycle(object);
    test.Seconds(0.6);
    EXPECT_EQ(fired, 1);
}

TEST(SlowMotion, SwitchesTheTimeScaleOnlyWhereTheLevelAllowsIt)
{
    for (const bool allowed : {false, true}) {
        testing_support::TestEngine test;
        SlowMouSetter& slow = test.engine.CreateObject("Slow").AddComponent<SlowMouSetter>();
        slow.CanSeet = allowed;
        int on = 0;
        int off = 0;
        slow.OnSlowMowEnabled.AddListener([&] { ++on; });
        slow.OnSlowMowDisabled.AddListener([&] { ++off; });
        slow.SetSlowMou();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), allowed ? 0.2f : 1.0f);
        // Where slow motion is not allowed it never began, so ending it must not raise the
        // disabled event either.
        slow.UnsetSlowMou();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(on, allowed ? 1 : 0);
        EXPECT_EQ(off, allowed ? 1 : 0);
        EXPECT_EQ(SlowMouSetter::Instance(), &slow);
    }
}

TEST(SlowMotion, AMissEndsItselfAfterItsRealTimeButAFrozenGameStaysFrozen)
{
    testing_support::TestEngine test;
    SlowMouSetter& slow = test.engine.CreateObject("Slow").AddComponent<SlowMouSetter>();
    slow.CanSeet = true;
    int off = 0;
    slow.OnSlowMowDisabled.AddListener([&] { ++off; });
    slow.SetSlowMou();
    // The limit runs in real time: 1.4 s at scale 0.2 is only 0.28 game seconds, yet 0.2 s later
    // the slow motion is over.
    test.Seconds(1.4);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
    test.Seconds(0.2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(off, 1);

    slow.SetSlowMou();
    engine::Time::SetTimeScale(0.0f);  // an offer pop-up froze the game
    // Two seconds is past the limit. The scale now belongs to whoever froze the game, so the
    // expired slow motion must neither write 1 over the 0 nor raise its event, and `off` stays at
    // 1.
    test.Seconds(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(off, 1);
}

TEST(SlowMotion, ASceneLoadEndsIt)
{
    testing_support::TestEngine test;
    test.engine.SetBuildList({"MainScene"});
    test.engine.SetSceneBuilder([](engine::Engine& engine, const std::string&) {
        // The builder runs on each load, so the second load brings a new setter. That is why the
        // test goes through `Instance()` and keeps no reference.
        engine.CreateObject("Slow").AddComponent<SlowMouSetter>().CanSeet = true;
        return true;
    });
    test.engine.LoadSceneNow("MainScene");
    test.Frames(1);
    SlowMouSetter::Instance()->SetSlowMou();
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
    // A restart just after a throw.
    test.engine.LoadSceneNow("MainScene");
    test.Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Waits beyond the slow motion's limit, to show that nothing left from the old scene changes
    // the scale later.
    test.Seconds(2.0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(CharacterTrigger, FiresOnceForTheRiderAndDropsItsBody)
{
    testing_support::TestEngine test;
    engine::GameObject& zone = test.engine.CreateObject("Zone");
    zone.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    zone.AddComponent<engine::BoxCollider>().IsTrigger = true;
    engine::Rigidbody& body = zone.AddComponent<engine::Rigidbody>();
    body.IsKinematic = true;
    CharacterTrigerEnterEvent& trigger = zone.AddComponent<CharacterTrigerEnterEvent>();
    int entered = 0;
    trigger.OnEntered.AddListener([&] { ++entered; });

    // Both bodies are built alike except for the `MovingController`, which is what tells the rider
    // from a stranger.
    const auto rider = [&](const std::string& name, bool isRig) -> engine::GameObject& {
        engine::GameObject& object = test.engine.CreateObject(name);
        object.AddComponent<engine::SphereCollider>().Radius = 0.5f;
        object.AddComponent<engine::Rigidbody>().IsKinematic = true;
        if (isRig)
            object.AddComponent<MovingController>();
        return object;
    };
    engine::GameObject& stranger = rider("Stranger", false);
    engine::GameObject& rig = rider("Rig", true);
    // Both pass through, the rig twice.
    for (engine::GameObject* object : {&stranger, &rig, &rig}) {
        // Moves in steps of one unit with two frames at each, so physics sees the body inside the
        // zone, whose centre it reaches at z = 5.
        for (int z = 0; z <= 10; ++z) {
            object->GetTransform().SetPosition({0.0f, 0.0f, static_cast<float>(z)});
            test.Frames(2);
        }
        // Parks the body far outside, so the rig's second pass is a fresh entry and not a
        // continued overlap.
        object->GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
        test.Frames(2);
    }
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(trigger.WasUsed());
    // Asked of the zone again, because `body` refers to the removed component and must not be used
    // any more.
    EXPECT_EQ(zone.GetComponent<engine::Rigidbody>(), nullptr);
}

TEST(RestartInvoke, SkipsToTheNextLevelAfterItsDelay)
{
    testing_support::TestEngine test;
    testing_support::TempFolder data;
    // Points saved data at a temporary folder before the level number is written, which keeps the
    // test away from real saves.
    test.engine.Statics<engine::Environment>().DataDir = data.Path();
    int built = 0;
    test.engine.SetBuildList({"MainScene"});
    test.engine.SetSceneBuilder([&](engine::Engine& engine, const std::string&) {
        ++built;
        engine.CreateObject("Skip").AddComponent<RestartInvokeSc>().Time = 1.0f;
        return true;
    });
    test.engine.LoadSceneNow("MainScene");
    GamePrefs::SetCurrentLevel(3);
    test.engine.FindComponent<RestartInvokeSc>()->Call();
    // The delay is 1 s: at 0.9 s only the first load has happened, and at 1.1 s the scene has been
    // built a second time with the level moved from 3 to 4.
    test.Seconds(0.9);
    EXPECT_EQ(built, 1);
    test.Seconds(0.2);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 4);
}
