/*
 * Checks the clocks of the engine and what waits on them: physics steps, calls delayed by method
 * name, and sequences written as coroutines. The test engine advances in frames of 1/60 s of real
 * time, and the time scale turns that into game time. Most waits are tested just short of the
 * moment they are due and again just after it. Marks in Statics record how far a sequence got and
 * can still be read when its component is gone.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

using namespace engine;

namespace {

class StepCounter : public Component {
public:
    int Steps = 0;
    void FixedUpdate() override { ++Steps; }
};

class Caller : public Component {
public:
    int Fired = 0;
    int Total = 0;
    void Fire() { ++Fired; }
    void Add(int amount) { Total += amount; }

    // Invoke and CancelInvoke take the method's name as text, so both methods must be registered
    // before a test uses them. The fixture does that in its constructor.
    static void Register(Registry& registry)
    {
        registry.Component<Caller>("Caller").Method("Fire", &Caller::Fire).Method("Add", &Caller::Add);
    }
};

struct Marks {
    std::vector<std::string> Seen;
    bool FrameGone = false;
};

// Destroyed with the coroutine frame, so a test can tell a stopped sequence was cleaned up.
struct FrameGuard {
    ~FrameGuard() { Statics<Marks>().FrameGone = true; }
};

class Sequencer : public Component {
public:
    bool Ready = false;

    // One wait of each kind, with a mark after each, so the last mark tells which wait has ended.
    Sequence Steps()
    {
        // Lives in the coroutine frame, so it is destroyed both when the sequence finishes and
        // when it is stopped halfway.
        FrameGuard guard;
        Statics<Marks>().Seen.push_back("start");
        co_await WaitSeconds(1.0f);
        Statics<Marks>().Seen.push_back("game second");
        co_await WaitRealSeconds(1.0f);
        Statics<Marks>().Seen.push_back("real second");
        co_await NextFrame();
        Statics<Marks>().Seen.push_back("next frame");
        co_await EndOfFrame();
        Statics<Marks>().Seen.push_back("end of frame");
        // The condition reads a member through this, so the sequence must not outlive its
        // component.
        co_await WaitUntil([this] { return Ready; });
        Statics<Marks>().Seen.push_back("ready");
    }
};

class TimeFixture : public ::testing::Test {
protected:
    TimeFixture() { Caller::Register(test.engine.GetRegistry()); }
    std::vector<std::string>& Seen() { return Statics<Marks>().Seen; }
    testing_support::TestEngine test;
};

}

// ExpectedSteps is Frames / 60 * Scale / 0.02.
struct StepCase {
    float Scale;
    std::int64_t Frames;
    std::int64_t ExpectedSteps;
};

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, ComeFromGameTimeInWholeTicks)
{
    testing_support::TestEngine test;
    StepCounter& counter = test.engine.CreateObject("Counter").AddComponent<StepCounter>();
    Time::SetTimeScale(GetParam().Scale);
    test.Frames(GetParam().Frames);
    EXPECT_EQ(counter.Steps, GetParam().ExpectedSteps);
    EXPECT_EQ(Time::FixedStepCount(), GetParam().ExpectedSteps);
    EXPECT_EQ(Time::FrameCount(), GetParam().Frames);
    // Real time follows the frames alone and ignores the time scale.
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), static_cast<float>(GetParam().Frames) / 60.0f);
}

// 600 frames are 10 s, which hold 500 steps of 0.02 s; at scale 0.2 they are 2 s and 100 steps, at
// 0 none. The 36000 frames (10 minutes) would show a rounding error that builds up from frame to
// frame.
INSTANTIATE_TEST_SUITE_P(TimeScales, PhysicsSteps,
                         ::testing::Values(StepCase{1.0f, 600, 500}, StepCase{0.2f, 600, 100}, StepCase{0.0f, 600, 0},
                                           StepCase{1.0f, 36000, 30000}));

TEST_F(TimeFixture, DelayedCallsRunInGameTimeOnceAndAreDroppedWithTheirObject)
{
    GameObject& object = test.engine.CreateObject("Caller");
    Caller& caller = object.AddComponent<Caller>();
    Time::SetTimeScale(0.5f);
    // One second of game time at half speed is 2 s of real time: 1.9 s is too early, 2.1 s is
    // enough.
    caller.Invoke("Fire", 1.0f);
    EXPECT_TRUE(caller.IsInvoking("Fire"));
    test.Seconds(1.9);
    EXPECT_EQ(caller.Fired, 0);
    test.Seconds(0.2);
    EXPECT_EQ(caller.Fired, 1);
    EXPECT_FALSE(caller.IsInvoking("Fire"));
    test.Seconds(5);
    EXPECT_EQ(caller.Fired, 1);

    caller.Invoke("Fire", 1.0f);
    // The call is still pending when its object goes. From here on caller refers to a removed
    // component, so only the engine is asked.
    test.engine.Destroy(object);
    test.Seconds(5);
    EXPECT_EQ(test.engine.Find("Caller"), nullptr);
}

TEST_F(TimeFixture, RepeatingCallsKeepTheirRateUntilCancelled)
{
    Caller& caller = test.engine.CreateObject("Caller").AddComponent<Caller>();
    caller.Invoke("Add", 0.5f);
    // Cancelled by name before its 0.5 s are over, so Add does not run.
    caller.CancelInvoke("Add");
    caller.InvokeRepeating("Fire", 0.0f, 0.25f);
    // Slightly over a second, so that the call due at 1.0 s does not depend on rounding.
    test.Seconds(1.01);
    EXPECT_EQ(caller.Fired, 5);  // at 0, 0.25, 0.5, 0.75 and 1.0 s
    EXPECT_FALSE(caller.IsInvoking("Add"));
    // Without a name every pending call of the component is cancelled, the repeating one included.
    caller.CancelInvoke();
    test.Seconds(1);
    EXPECT_EQ(caller.Fired, 5);
}

TEST_F(TimeFixture, UnknownMethodIsReportedNotFatal)
{
    LogCapture log;
    Caller& caller = test.engine.CreateObject("Caller").AddComponent<Caller>();
    // The name is not checked by the compiler; a wrong one shows up as a line in the log and the
    // frames go on.
    caller.Invoke("Nope", 0.0f);
    test.Frames(2);
    EXPECT_TRUE(log.Contains("no method 'Nope'"));
}

TEST_F(TimeFixture, SequencesWaitOnEveryClock)
{
    Sequencer& sequencer = test.engine.CreateObject("Sequencer").AddComponent<Sequencer>();
    sequencer.StartSequence(sequencer.Steps());
    // StartSequence runs the coroutine up to its first wait before it returns.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"start"}));

    test.Frames(59);
    EXPECT_EQ(Seen().size(), 1u);
    test.Frames(1);  // exactly one second of game time
    EXPECT_EQ(Seen().back(), "game second");

    Time::SetTimeScale(0.0f);  // real time goes on while the game is frozen
    test.Frames(59);
    EXPECT_EQ(Seen().back(), "game second");
    test.Frames(1);
    EXPECT_EQ(Seen().back(), "real second");
    test.Frames(1);  // the next frame, and then its end
    EXPECT_EQ(Seen(), (std::vector<std::string>{"start", "game second", "real second", "next frame", "end of frame"}));
    // Ready is still false, so these frames bring no new mark.
    test.Frames(3);
    EXPECT_EQ(Seen().size(), 5u);
    sequencer.Ready = true;
    test.Frames(1);
    EXPECT_EQ(Seen().back(), "ready");
    // The sequence ran to its end, which destroys its frame and the guard in it.
    EXPECT_TRUE(Statics<Marks>().FrameGone);
}

TEST_F(TimeFixture, SequencesStopWhenTheirObjectGoes)
{
    GameObject& object = test.engine.CreateObject("Sequencer");
    Sequencer& sequencer = object.AddComponent<Sequencer>();
    const SequenceId id = sequencer.StartSequence(sequencer.Steps());
    EXPECT_TRUE(sequencer.IsSequenceRunning(id));
    test.engine.Destroy(object);
    test.Frames(1);
    // Stopped during its first wait, the sequence still has its locals destroyed.
    EXPECT_TRUE(Statics<Marks>().FrameGone);
    // Well past the one second it was waiting for: a sequence left running would have added a
    // mark.
    test.Seconds(3);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"start"}));
}

TEST_F(TimeFixture, SequencesWaitGameTimeUnderTimeScale)
{
    Sequencer& sequencer = test.engine.CreateObject("Sequencer").AddComponent<Sequencer>();
    Time::SetTimeScale(0.25f);
    sequencer.StartSequence(sequencer.Steps());
    // At a quarter speed 3.9 s give 0.975 s of game time, and 4.1 s give 1.025 s.
    test.Seconds(3.9);
    EXPECT_EQ(Seen().size(), 1u);
    test.Seconds(0.2);
    EXPECT_EQ(Seen().back(), "game second");
}

TEST(RandomSource, SameSeedSameDraws)
{
    std::vector<float> first;
    std::vector<float> second;
    // Each run gets an engine of its own and the same seed, so nothing but the seed can make the
    // draws agree. Float and integer draws are mixed to cover their shared order.
    for (std::vector<float>* run : {&first, &second}) {
        testing_support::TestEngine test;
        Random::Seed(42);
        for (int i = 0; i < 100; ++i)
            run->push_back(Random::Range(0.0f, 10.0f) + static_cast<float>(Random::Range(0, 5)));
    }
    EXPECT_EQ(first, second);
    testing_support::TestEngine test;
    for (int i = 0; i < 1000; ++i) {
        const int value = Random::Range(0, 5);
        ASSERT_GE(value, 0);
        // The upper end of an integer range is left out: Range(0, 5) gives 0 to 4.
        ASSERT_LT(value, 5);
    }
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(3, 3), 3);
}
