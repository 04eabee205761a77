/*
 * Plays small controllers on objects made for each test and checks the current state, the event
 * calls and the resulting poses. Clip, On and AtEnd build the parts, and a test then fills in
 * events, channels or a blend time. Setting a parameter does not move the state by itself; the
 * animator acts on it as the engine steps, so Frames or Seconds comes between a change and the
 * check of its effect. The last test loads its controller from JSON instead.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Stands in for the hands' bridge: hears the release event by name.
class ThrowListener : public Component {
public:
    int Releases = 0;
    float LastNumber = 0;
    // Reached by name through the registry, so the string in the clip's event has to match the
    // name registered in Hands.
    void ThrowAnimationFinish() { ++Releases; }
    void Strength(float value) { LastNumber = value; }
};

// Leaves events and channels empty; a clip made this way runs for its length without moving
// anything.
AnimationClip Clip(const std::string& name, float length, bool loop) { return {name, length, loop, {}, {}}; }

// An empty from lets the transition start from whatever state is current, as the Win and Gone
// transitions below do.
AnimatorTransition On(const std::string& from, const std::string& to, std::vector<AnimatorCondition> conditions)
{
    AnimatorTransition transition;
    transition.From = from;
    transition.To = to;
    transition.Conditions = std::move(conditions);
    return transition;
}

// Has no conditions: the exit time alone lets it go, so the state is left once its clip has played
// out.
AnimatorTransition AtEnd(const std::string& from, const std::string& to)
{
    AnimatorTransition transition = On(from, to, {});
    transition.HasExitTime = true;
    return transition;
}

std::shared_ptr<AnimatorController> HandsController()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"throw", ParameterKind::Trigger, 0}};
    // The second string is the name of the clip to play, looked up among the controller's Clips.
    controller->States = {{"Idle", "idle", 1, ""}, {"Throw", "throw", 1, ""}};
    controller->Transitions = {On("Idle", "Throw", {{"throw", ConditionMode::If, 0}}), AtEnd("Throw", "Idle")};
    AnimationClip throwClip = Clip("throw", 0.8f, false);
    // Listed out of time order on purpose of the check: Strength at 0.1 s must arrive before the
    // release at 0.4 s.
    throwClip.Events = {{0.4f, "ThrowAnimationFinish", "", 0}, {0.1f, "Strength", "", 2.5f}};
    controller->Clips = {Clip("idle", 1.0f, true), throwClip};
    return controller;
}

// Holds the controller for as long as its animator plays it. The two component pointers belong to
// objects of the test engine, so Hands must not be used after that engine is gone.
struct Hands {
    explicit Hands(testing_support::TestEngine& test) : controller(HandsController())
    {
        test.engine.GetRegistry()
            .Component<ThrowListener>("ThrowListener")
            .Method("ThrowAnimationFinish", &ThrowListener::ThrowAnimationFinish)
            .Method("Strength", &ThrowListener::Strength);
        GameObject& object = test.engine.CreateObject("Hands");
        animator = &object.AddComponent<Animator>();
        animator->Controller = controller.get();
        listener = &object.AddComponent<ThrowListener>();
    }
    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
    ThrowListener* listener = nullptr;
};

}

TEST(Animator, AnEventAtTheReleaseFrameCallsItsMethodOncePerPlay)
{
    testing_support::TestEngine test;
    Hands hands(test);
    test.Seconds(1.0);
    EXPECT_TRUE(hands.animator->IsInState("Idle"));
    EXPECT_EQ(hands.listener->Releases, 0);

    hands.animator->SetTrigger("throw");
    test.Frames(1);
    EXPECT_TRUE(hands.animator->IsInState("Throw"));
    // About 0.35 s into the throw: past the event at 0.1 s, which passes 2.5, but short of the
    // release at 0.4 s.
    test.Seconds(0.35);
    EXPECT_EQ(hands.listener->Releases, 0);
    EXPECT_FLOAT_EQ(hands.listener->LastNumber, 2.5f);
    // Now about 0.45 s in, so the release has been crossed.
    test.Seconds(0.1);
    EXPECT_EQ(hands.listener->Releases, 1);
    // Outlasts the 0.8 s clip, so the return to Idle is covered as well and must not call the
    // release again.
    test.Seconds(2.0);
    EXPECT_EQ(hands.listener->Releases, 1);
    EXPECT_TRUE(hands.animator->IsInState("Idle"));

    hands.animator->SetTrigger("throw");
    test.Seconds(1.0);
    EXPECT_EQ(hands.listener->Releases, 2);

    // At time scale 0 the animation stands still; a disabled animator plays nothing.
    Time::SetTimeScale(0.0f);
    // Asked for once and held back twice, first by the time scale and then by the disabled
    // animator. It is not lost: the third release comes after the animator is enabled again.
    hands.animator->SetTrigger("throw");
    test.Seconds(1.0);
    EXPECT_EQ(hands.listener->Releases, 2);
    // The scale is static and not part of this animator, so it has to be put back before time can
    // run again.
    Time::SetTimeScale(1.0f);
    hands.animator->SetEnabled(false);
    test.Seconds(1.0);
    EXPECT_EQ(hands.listener->Releases, 2);
    hands.animator->SetEnabled(true);
    test.Seconds(1.0);
    EXPECT_EQ(hands.listener->Releases, 3);
}

TEST(Animator, TriggersBoolsAndFloatsDriveTheTransitions)
{
    testing_support::TestEngine test;
    auto controller = std::make_shared<AnimatorController>();
    // The last value is the starting one. Lives begins at 3 because a 0 would meet the condition
    // of the Gone transition at once.
    controller->Parameters = {{"Move", ParameterKind::Bool, 0},
                              {"Atack", ParameterKind::Trigger, 0},
                              {"Win", ParameterKind::Trigger, 0},
                              {"MoveType", ParameterKind::Float, 0},
                              {"Lives", ParameterKind::Int, 3}};
    // Walk and Crowl play the same clip, so a state is told apart by its own name and not by its
    // clip.
    controller->States = {{"Idle", "idle", 1, ""}, {"Walk", "walk", 1, ""}, {"Atack", "atack", 1, ""},
                          {"Crowl", "walk", 1, ""}, {"Win", "idle", 1, ""}, {"Gone", "idle", 1, ""}};
    AnimatorTransition win = On("", "Win", {{"Win", ConditionMode::If, 0}});
    controller->Transitions = {On("Idle", "Walk", {{"Move", ConditionMode::If, 0}}),
                               On("Walk", "Idle", {{"Move", ConditionMode::IfNot, 0}}),
                               On("Walk", "Crowl", {{"MoveType", ConditionMode::Greater, 1.5f}}),
                               On("Walk", "Atack", {{"Atack", ConditionMode::If, 0}}),
                               AtEnd("Atack", "Walk"),
                               On("", "Gone", {{"Lives", ConditionMode::Equals, 0}}),
                               win};
    controller->Clips = {Clip("idle", 1, true), Clip("walk", 1, true), Clip("atack", 0.5f, false)};
    Animator& animator = test.engine.CreateObject("Enemy").AddComponent<Animator>();
    animator.Controller = controller.get();

    // A trigger set where no transition uses it waits until one does.
    animator.SetTrigger("Atack");
    test.Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetBool("Move", true);
    EXPECT_TRUE(animator.GetBool("Move"));
    // One transition is taken per frame: the waiting Atack trigger does not carry the animator
    // through Walk in the same step, but only in the next.
    test.Frames(1);
    EXPECT_TRUE(animator.IsInState("Walk"));
    test.Frames(1);
    EXPECT_TRUE(animator.IsInState("Atack"));
    // Outlasts the 0.5 s clip, so the animator is back in Walk. A trigger still set would send it
    // straight to Atack again.
    test.Seconds(0.6);
    EXPECT_TRUE(animator.IsInState("Walk"));  // the trigger was used up

    // The condition is greater than 1.5, so 1.0 keeps Walk and 2.0 leaves it.
    animator.SetFloat("MoveType", 1.0f);
    test.Frames(2);
    EXPECT_TRUE(animator.IsInState("Walk"));
    animator.SetFloat("MoveType", 2.0f);
    test.Frames(1);
    EXPECT_TRUE(animator.IsInState("Crowl"));

    // Crowl has no transition of its own, so Win can be reached only through the one with an empty
    // From.
    animator.SetTrigger("Win");
    test.Frames(1);
    EXPECT_TRUE(animator.IsInState("Win"));
    test.Frames(5);
    EXPECT_TRUE(animator.IsInState("Win"));  // no restart without CanTransitionToSelf
    animator.SetInteger("Lives", 0);
    test.Frames(1);
    EXPECT_TRUE(animator.IsInState("Gone"));

    animator.SetBool("NoSuchThing", true);  // unknown names are ignored
    EXPECT_FALSE(animator.HasParameter("NoSuchThing"));
}

TEST(Animator, ClipsPoseBonesAndTransitionsBlendThem)
{
    testing_support::TestEngine test;
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"Raise", ParameterKind::Trigger, 0}};
    controller->States = {{"Rest", "rest", 1, ""}, {"Up", "up", 1, ""}};
    AnimatorTransition raise = On("Rest", "Up", {{"Raise", ConditionMode::If, 0}});
    // Turns the switch into a blend of half a second; the pose passes gradually from one clip to
    // the other.
    raise.Duration = 0.5f;
    controller->Transitions = {raise};
    AnimationClip rest = Clip("rest", 1, false);
    // The channel finds its bone by name. The curves stand for x, y and z, and an axis with an
    // empty curve keeps its value. This one turns z from 0 at time 0 to 90 degrees at 1 s.
    AnimationChannel swing{"Arm", ChannelProperty::Rotation, {}, {}, Curve::Linear(0, 0, 1, 90)};
    // An empty name means the animator's own object, here lifted from 0 to 2 in a second.
    AnimationChannel lift{"", ChannelProperty::Position, {}, Curve::Linear(0, 0, 1, 2), {}};
    rest.Channels = {swing, lift};
    AnimationClip up = Clip("up", 1, false);
    up.Channels = {{"Arm", ChannelProperty::Rotation, {}, {}, Curve::Constant(0)}};
    controller->Clips = {rest, up};

    GameObject& body = test.engine.CreateObject("Body");
    // Away from the origin, so that an x wrongly written by the clip would show.
    body.GetTransform().SetLocalPosition({5, 0, 7});
    Transform& arm = test.engine.CreateObject("Arm", &body.GetTransform()).GetTransform();
    Animator& animator = body.AddComponent<Animator>();
    animator.Controller = controller.get();

    // Half of the one-second clip gives half of each curve: 45 degrees and a height of 1.
    test.Seconds(0.5);
    EXPECT_NEAR(arm.LocalEulerAngles().z, 45.0f, 1.0f);
    EXPECT_NEAR(body.GetTransform().LocalPosition().y, 1.0f, 0.05f);
    EXPECT_EQ(body.GetTransform().LocalPosition().x, 5.0f);  // no keys on x: left alone
    test.Seconds(0.6);
    EXPECT_NEAR(arm.LocalEulerAngles().z, 90.0f, 0.01f);  // clamped at the clip's end

    animator.SetTrigger("Raise");
    // Halfway through the blend from 90 degrees to 0. The arm turns 180 degrees per second here,
    // so the tolerance of 4 degrees allows for about 0.02 s of frame timing.
    test.Seconds(0.25);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_NEAR(arm.LocalEulerAngles().z, 45.0f, 4.0f);
    test.Seconds(0.5);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(arm.LocalEulerAngles().z, 0.0f, 0.01f);
}

namespace {

// Hands its goal to the animator each time the IK pass calls it, so a test moves the leg by
// changing Target or Weight between frames.
class FootTarget : public Component, public IAnimatorIkHandler {
public:
    glm::vec3 Target{0.0f};
    float Weight = 1.0f;
    void OnAnimatorIK(Animator& animator) override
    {
        animator.SetIKPosition(IkGoal::LeftFoot, Target);
        animator.SetIKPositionWeight(IkGoal::LeftFoot, Weight);
    }
};

}

TEST(Animator, TheIkPassPullsALimbToItsGoal)
{
    testing_support::TestEngine test;
    auto controller = std::make_shared<AnimatorController>();
    controller->States = {{"Stand", "stand", 1, ""}};
    // The clip has no channels, so what moves the leg is the IK pass alone.
    controller->Clips = {Clip("stand", 1, true)};
    GameObject& body = test.engine.CreateObject("Body");
    Transform& thigh = test.engine.CreateObject("Thigh", &body.GetTransform()).GetTransform();
    Transform& shin = test.engine.CreateObject("Shin", &thigh).GetTransform();
    Transform& foot = test.engine.CreateObject("Foot", &shin).GetTransform();
    // Each bone is 1 long, which gives the leg a reach of 2.
    shin.SetLocalPosition({0, -1, 0});
    foot.SetLocalPosition({0, -1, 0});
    Animator& animator = body.AddComponent<Animator>();
    animator.Controller = controller.get();
    animator.LeftFoot = {&thigh, &shin, &foot};
    FootTarget& target = body.AddComponent<FootTarget>();
    // About 1.47 from the hip, within reach but nearer than a straight leg, so the knee has to
    // bend.
    target.Target = {0.8f, -1.2f, 0.3f};

    test.Frames(1);
    EXPECT_NEAR(glm::distance(foot.Position(), target.Target), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(shin.Position(), thigh.Position()), 1.0f, 1e-4f);  // bones keep their length
    // From a bent leg to another goal.
    target.Target = {-0.5f, -1.5f, 0.4f};
    test.Frames(1);
    EXPECT_NEAR(glm::distance(foot.Position(), target.Target), 0.0f, 1e-3f);

    // Out of reach: the leg points straight at the goal.
    target.Target = {0, -5, 0};
    test.Frames(1);
    // The goal lies 5 below the hip; two bones of length 1 end at -2.
    EXPECT_NEAR(foot.Position().y, -2.0f, 1e-2f);

    const glm::vec3 before = foot.Position();
    // Within reach, so at full weight the foot would go there. With weight 0 it has to stay where
    // it was.
    target.Target = {1.0f, -1.0f, 0.0f};
    target.Weight = 0.0f;
    test.Frames(1);
    EXPECT_NEAR(glm::distance(foot.Position(), before), 0.0f, 1e-4f);
}

TEST(Animator, AControllerLoadsFromContent)
{
    testing_support::TempFolder content;
    // Keys are pairs of time and value: the scale grows from 1 to 1.4 at 0.15 s and is back at 1
    // by 0.3 s.
    content.Write("data/anim/Pulse.json", R"({
      "type": "AnimatorController",
      "Parameters": [ { "Name": "add", "Kind": "Trigger" } ],
      "States": [ { "Name": "Still", "Clip": "still" }, { "Name": "Pulse", "Clip": "pulse" } ],
      "Transitions": [
        { "From": "Still", "To": "Pulse", "Conditions": [ { "Parameter": "add", "Mode": "If" } ] },
        { "From": "Pulse", "To": "Still", "HasExitTime": true, "ExitTime": 1 }
      ],
      "Clips": [
        { "Name": "still", "Length": 1, "Loop": true },
        { "Name": "pulse", "Length": 0.3, "Channels": [
          { "Property": "Scale", "X": [[0, 1], [0.15, 1.4], [0.3, 1]], "Y": [[0, 1], [0.15, 1.4], [0.3, 1]] } ] }
      ]
    })");
    // The controller is named by its path under data, without the extension.
    content.Write("templates/Counter.json", R"({
      "name": "Counter",
      "components": [ { "type": "Animator", "Controller": "anim/Pulse" } ]
    })");
    // Built after both files are written, so they are in place when the engine is given the
    // folder.
    testing_support::TestEngine test(content.Path());
    GameObject* counter = test.assets->Instantiate("Counter");
    ASSERT_NE(counter, nullptr);
    Animator* animator = counter->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->Controller);

    animator->SetTrigger("add");
    test.Frames(1);
    EXPECT_TRUE(animator->IsInState("Pulse"));
    test.Seconds(0.15);
    EXPECT_GT(counter->GetTransform().LocalScale().x, 1.2f);
    // Only about 0.65 s have passed since the trigger, yet Pulse is over: the exit time of 1
    // counts lengths of the 0.3 s clip, not seconds.
    test.Seconds(0.5);
    EXPECT_TRUE(animator->IsInState("Still"));
}
