/*
 * Checks the tween system by starting tweens on interface images or plain values, stepping the
 * engine frame by frame, and comparing what the tweens wrote with hand-worked positions. Thirty
 * frames make half a second, so many checks sit just before, at and after the moment a tween
 * should end. The handles stay readable after a tween ends, which lets the tests tell a completed
 * tween from one that was killed. Completion counters show that OnComplete runs once on a natural
 * or forced finish and not when a tween is killed or loses its object.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "../ui/UiTestScene.h"

using namespace engine;

namespace {

// Where an image added at offset (0, 0) sits: the middle of a 1080 by 1920 screen. Moves therefore
// start here.
constexpr glm::vec2 kTweenCentre{540.0f, 960.0f};

glm::vec2 CentreOf(Image& image) { return image.GetRect().ScreenRect().Center(); }

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}

TEST(Tweens, AMoveTakesAnImageToItsTargetInItsDuration)
{
    struct Case {
        float timeScale;
        bool realTime;
    };
    // The same timing must hold for game time at normal speed and for real time with the clock
    // stopped or slowed, since a real-time tween ignores the time scale.
    for (const Case c : {Case{1.0f, false}, Case{0.0f, true}, Case{0.2f, true}}) {
        SCOPED_TRACE(c.timeScale);
        testing_support::TestEngine test;
        testing_support::UiScene ui(test);
        Image& coin = ui.AddImage("Coin", {0, 0}, {50, 50});
        Time::SetTimeScale(c.timeScale);
        int completions = 0;
        TweenHandle move = Tweens::Move(coin.GetTransform(), {100, 200, 0}, 0.5f);
        move->SetRealTime(c.realTime).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

        test.Frames(15);
        // Halfway through a linear move the centre is the average of start and target: ((540 +
        // 100) / 2, (960 + 200) / 2) = (320, 580).
        ExpectNear(CentreOf(coin), (kTweenCentre + glm::vec2(100, 200)) * 0.5f, 1.0f);
        // Twenty-nine of the thirty frames have now run, so the move must still be active and
        // short of its target; the next frame has to land on it.
        test.Frames(14);
        EXPECT_TRUE(move->IsActive());
        EXPECT_NE(CentreOf(coin), glm::vec2(100, 200));
        test.Frames(1);
        ExpectNear(CentreOf(coin), {100, 200});
        EXPECT_TRUE(move->IsComplete());
        // Extra frames after the end show that completion is not reported again and that the
        // finished tween has left the system.
        test.Frames(10);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0);
    }
}

TEST(Tweens, GameTimeTweensWaitWhileTimeStandsStill)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& coin = ui.AddImage("Coin", {0, 0}, {50, 50});
    Time::SetTimeScale(0.0f);
    TweenHandle move = Tweens::Move(coin.GetTransform(), {100, 200, 0}, 0.5f);
    test.Seconds(2.0);
    // Game time did not advance during those two seconds, so the move has neither progressed nor
    // been dropped. Once time runs again it needs its full half second.
    ExpectNear(CentreOf(coin), kTweenCentre);
    EXPECT_TRUE(move->IsActive());

    Time::SetTimeScale(1.0f);
    test.Seconds(0.5);
    ExpectNear(CentreOf(coin), {100, 200});
}

TEST(Tweens, ASequenceRunsItsStepsInTurnAndCompletesOnce)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& icon = ui.AddImage("Icon", {0, 0}, {50, 50});
    Transform& transform = icon.GetTransform();
    int completions = 0;
    int callbacks = 0;
    SequenceHandle flight = Tweens::NewSequence();
    TweenHandle secondLeg = Tweens::Move(transform, {100, 1500, 0}, 0.2f);
    secondLeg->SetEase(Ease::Linear);
    flight->Append(Tweens::Move(transform, {300, 900, 0}, 0.1f)).Append(secondLeg);
    // Join runs the scaling alongside the step appended last, the second leg, so it adds nothing
    // to the duration: 0.1 + 0.2 = 0.3. Appended instead, it would make 0.5.
    flight->Join(Tweens::Scale(transform, 2.0f, 0.2f));
    flight->AppendCallback([&] { ++callbacks; });
    flight->OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(flight->Duration(), 0.3f);

    test.Frames(6);  // 0.1 s: the hop is done
    ExpectNear(CentreOf(icon), {300, 900}, 0.5f);
    test.Frames(6);  // halfway along the second leg, which starts where the hop ended
    // The second leg takes its starting position when it begins, not when it was created: halfway
    // from (300, 900) to (100, 1500) is (200, 1200). Starting from the original centre would give
    // (320, 1230).
    ExpectNear(CentreOf(icon), {200, 1200}, 0.5f);
    EXPECT_EQ(callbacks, 0);
    test.Frames(6);
    ExpectNear(CentreOf(icon), {100, 1500});
    EXPECT_EQ(transform.LocalScale(), glm::vec3(2.0f));
    test.Frames(30);
    // The callback waits for the steps before it and then runs once, as does the completion
    // handler; the extra frames would expose a repeat.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(flight->IsComplete());
}

TEST(Tweens, ATweenDiesWithItsObject)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& coin = ui.AddImage("Coin", {0, 0}, {50, 50});
    Image& other = ui.AddImage("Other", {0, 0}, {50, 50});
    int completions = 0;
    // Three ways of depending on the coin are covered: a tween that targets it, a sequence in
    // which only one step targets it, and a value tween with no target of its own that is tied to
    // it by SetLink.
    TweenHandle fade = Tweens::Fade(coin, 0.0f, 0.5f);
    fade->OnComplete([&] { ++completions; });
    SequenceHandle both = Tweens::NewSequence();
    both->Append(Tweens::Move(other.GetTransform(), {0, 0, 0}, 0.2f)).Append(Tweens::Move(coin.GetTransform(), {0, 0, 0}, 0.2f));
    both->OnComplete([&] { ++completions; });
    TweenHandle linked = Tweens::Value(0, 1, 0.5f, [&](float) {});
    linked->SetLink(coin.Object()).OnComplete([&] { ++completions; });

    test.Frames(6);
    // The coin goes after 0.1 s, while the sequence is still on its first step, which moves the
    // other image. The sequence must end all the same, without completing.
    test.engine.Destroy(coin.Object());
    test.Seconds(1.0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FALSE(fade->IsComplete());
    EXPECT_FALSE(both->IsActive());
    EXPECT_FALSE(linked->IsActive());
}

TEST(Tweens, LoopsDelaysAndKills)
{
    testing_support::TestEngine test;
    std::vector<float> seen;
    int completions = 0;
    TweenHandle pingPong = Tweens::Value(0, 10, 0.5f, [&](float v) { seen.push_back(v); });
    // The value waits 0.25 s, climbs to 10 in 0.5 s and returns to 0 in another 0.5 s. Yoyo makes
    // the second loop run backwards, so the whole takes 1.25 s and finishes where it started.
    pingPong->SetEase(Ease::Linear).SetLoops(2, LoopMode::Yoyo).SetDelay(0.25f).OnComplete([&] { ++completions; });

    test.Seconds(0.2);
    EXPECT_TRUE(seen.empty());  // still waiting
    test.Seconds(0.55);
    ASSERT_FALSE(seen.empty());
    // At 0.2 + 0.55 = 0.75 s the first loop is just ending. The value changes by about 0.33 per
    // frame, so 0.5 allows for being a frame off the peak.
    EXPECT_NEAR(seen.back(), 10.0f, 0.5f);
    test.Seconds(0.5);
    EXPECT_EQ(seen.back(), 0.0f);
    EXPECT_EQ(completions, 1);

    float endless = 0;
    TweenHandle forever = Tweens::Value(0, 1, 0.1f, [&](float v) { endless = v; });
    forever->SetLoops(-1).OnComplete([&] { ++completions; });
    // A negative loop count means endless, and the full duration then reads -1 because there is no
    // total to give. Such a tween ends only when something stops it, and Kill does so without
    // calling OnComplete.
    EXPECT_FLOAT_EQ(forever->FullDuration(), -1.0f);
    test.Seconds(3.0);
    EXPECT_TRUE(forever->IsActive());
    forever->Kill();
    EXPECT_EQ(completions, 1);

    float jumped = 0;
    TweenHandle skipped = Tweens::Value(0, 5, 10.0f, [&](float v) { jumped = v; });
    skipped->OnComplete([&] { ++completions; });
    test.Frames(1);
    // Complete jumps to the final value and reports completion straight away, though the tween has
    // nearly ten seconds left. A second call on the finished tween does nothing.
    skipped->Complete();
    EXPECT_EQ(jumped, 5.0f);
    EXPECT_EQ(completions, 2);
    skipped->Complete();
    EXPECT_EQ(completions, 2);
}

TEST(Tweens, RotationFadesAndKillsByTarget)
{
    testing_support::TestEngine test;
    testing_support::UiScene ui(test);
    Image& arrow = ui.AddImage("Arrow", {0, 0}, {50, 50});
    // The group sits on the canvas, above the arrow, so fading it must show in the arrow's drawn
    // alpha although the arrow's own colour is untouched.
    CanvasGroup& group = ui.canvas->Object().AddComponent<CanvasGroup>();
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    Tweens::LocalRotate(arrow.GetTransform(), quarter, 0.5f)->SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 0.5f)->SetEase(Ease::Linear);
    test.Frames(15);
    EXPECT_NEAR(arrow.GetTransform().LocalEulerAngles().z, 45.0f, 1.0f);
    EXPECT_NEAR(arrow.DrawColor().a, 0.5f, 0.02f);

    // Kill by target returns how many tweens it ended. Without the second argument the arrow stays
    // at its current angle; with it set to true the fade first jumps to its end, which is why the
    // alpha reads exactly 0.
    EXPECT_EQ(Tweens::Kill(arrow.GetTransform()), 1);
    EXPECT_EQ(Tweens::Kill(group, true), 1);
    EXPECT_EQ(group.Alpha, 0.0f);
    const float stopped = arrow.GetTransform().LocalEulerAngles().z;
    test.Frames(30);
    EXPECT_EQ(arrow.GetTransform().LocalEulerAngles().z, stopped);

    Tweens::Spin(arrow.GetTransform(), {0, 0, 1}, 360.0f, 0.5f)->SetEase(Ease::Linear);
    test.Frames(30);
    // A full turn ends at the angle it started from, so the arrow is compared with the angle it
    // was left at after the kill.
    EXPECT_NEAR(arrow.GetTransform().LocalEulerAngles().z, stopped, 0.01f);
}

TEST(Tweens, UnlinkedTweensEndWithTheScene)
{
    testing_support::TestEngine test;
    test.engine.SetBuildList({"MainScene"});
    // The builder adds nothing and only reports success, so the load serves purely to end the
    // current scene.
    test.engine.SetSceneBuilder([](Engine&, const std::string&) { return true; });
    GameObject& keeper = test.engine.CreateObject("Keeper");
    test.engine.DontDestroyOnLoad(keeper);
    int ticks = 0;
    TweenHandle loose = Tweens::Value(0, 1, 5.0f, [&](float) { ++ticks; });
    TweenHandle kept = Tweens::Value(0, 1, 5.0f, [](float) {});
    // Linking the tween to an object that outlives the load is what carries it over; the other
    // tween has no link and ends with the scene.
    kept->SetLink(keeper);
    test.Frames(2);

    test.engine.LoadSceneNow("MainScene");
    test.Frames(2);
    EXPECT_FALSE(loose->IsActive());
    EXPECT_TRUE(kept->IsActive());
    // The two ticks come from the frames before the load. The count also shows that the callback
    // is not run once more while the tween is being ended.
    EXPECT_EQ(ticks, 2);
}
