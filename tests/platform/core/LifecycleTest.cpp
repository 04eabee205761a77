/*
 * Pins down when the engine calls each component hook and in what order, and checks the transform
 * maths. Recorder writes every hook it receives to a journal kept in Statics, and Take empties
 * that journal, so each expectation lists just what happened since the last one. Awake and
 * OnEnable run at once on an active object, Start waits for the next frame, and removal waits for
 * the end of the frame. The order of the expected lines is therefore as much a part of the tests
 * as their content.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/TestEngine.h"

using namespace engine;

namespace {

// Kept in Statics, so every engine, and with it every test, begins with an empty journal.
struct Journal {
    std::vector<std::string> Lines;
};

void Note(const std::string& line) { Statics<Journal>().Lines.push_back(line); }

// Notes every hook it receives, under its object's name.
class Recorder : public Component {
public:
    void Awake() override { Note(Object().Name() + ".Awake"); }
    void OnEnable() override { Note(Object().Name() + ".OnEnable"); }
    void Start() override { Note(Object().Name() + ".Start"); }
    void FixedUpdate() override { Note(Object().Name() + ".FixedUpdate"); }
    void Update() override { Note(Object().Name() + ".Update"); }
    void LateUpdate() override { Note(Object().Name() + ".LateUpdate"); }
    void OnDisable() override { Note(Object().Name() + ".OnDisable"); }
    void OnDestroy() override { Note(Object().Name() + ".OnDestroy"); }
};

// Creates a child with its own recorder while it wakes, and another when it starts.
class Spawner : public Component {
public:
    void Awake() override { Spawn("B"); }
    void Start() override { Spawn("C"); }

private:
    // The spawner's object is active, so AddComponent wakes and enables the recorder before it
    // returns, inside the spawner's own hook.
    void Spawn(const std::string& label)
    {
        GameObject& child = GetEngine().CreateObject(label, &GetTransform());
        child.AddComponent<Recorder>();
    }
};

class Killer : public Component {
public:
    Ref<GameObject> Victim;
    void Update() override
    {
        // The Ref reads false once the victim is gone, so later frames do nothing.
        if (Victim)
            GetEngine().Destroy(*Victim);
    }
};

// Overrides no hook at all, as the empty case for the callback mask.
class Quiet : public Component {};

// Swapping with an empty list hands the lines over and clears the journal in one step. Passing
// false drops the FixedUpdate lines, for tests where the number of physics steps due in a frame
// does not matter.
std::vector<std::string> Take(bool withFixedSteps = true)
{
    std::vector<std::string> lines;
    lines.swap(Statics<Journal>().Lines);
    if (!withFixedSteps)
        std::erase_if(lines, [](const std::string& line) { return line.ends_with(".FixedUpdate"); });
    return lines;
}

using Lines = std::vector<std::string>;

}

TEST(Lifecycle, AwakeAndEnableAtOnceThenStartBeforeTheFirstUpdate)
{
    testing_support::TestEngine test;
    GameObject& object = test.engine.CreateObject("A");
    object.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable"}));

    test.Frames(1);  // 1/60 s of game time: no physics step yet
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));

    test.Frames(1);  // 2/60 s: the first 0.02 s step is due
    // Start is absent because it has already run, and the physics step comes before Update.
    EXPECT_EQ(Take(), (Lines{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, ObjectsCreatedDuringAwakeAndStartGetTheWholeLifecycle)
{
    testing_support::TestEngine test;
    GameObject& root = test.engine.CreateObject("Root");
    root.AddComponent<Spawner>();
    // B woke inside the AddComponent call above, before any frame ran. The spawner notes nothing
    // itself.
    EXPECT_EQ(Take(), (Lines{"B.Awake", "B.OnEnable"}));

    test.Frames(1);
    // B was ready to start before the spawner was, so B.Start comes ahead of C, which appears in
    // the spawner's Start. C is still started in this frame, before the first Update.
    EXPECT_EQ(Take(), (Lines{"B.Start", "C.Awake", "C.OnEnable", "C.Start", "B.Update", "C.Update", "B.LateUpdate", "C.LateUpdate"}));
}

TEST(Lifecycle, RemovalDuringUpdateWaitsForTheEndOfTheFrame)
{
    testing_support::TestEngine test;
    GameObject& killer = test.engine.CreateObject("Killer");
    GameObject& victim = test.engine.CreateObject("V");
    victim.AddComponent<Recorder>();
    GameObject& child = test.engine.CreateObject("W", &victim.GetTransform());
    child.AddComponent<Recorder>();
    Ref<Recorder> ref(victim.GetComponent<Recorder>());
    killer.AddComponent<Killer>().Victim = Ref<GameObject>(&victim);
    // Throws away the Awake and OnEnable lines of the setup.
    Take();

    test.Frames(1);
    // The victim updates once more in the frame it was removed, then both go in order.
    EXPECT_EQ(Take(), (Lines{"V.Start", "W.Start", "V.Update", "W.Update", "V.LateUpdate", "W.LateUpdate", "V.OnDisable",
                             "W.OnDisable", "V.OnDestroy", "W.OnDestroy"}));
    // The Ref compares equal to null after the removal instead of keeping an old address.
    EXPECT_TRUE(ref == nullptr);
    // W was not destroyed by name; it went because its parent did.
    EXPECT_EQ(test.engine.Find("W"), nullptr);

    test.Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST(Lifecycle, InactiveObjectsWaitToWakeAndDisablingStopsUpdates)
{
    testing_support::TestEngine test;
    GameObject& parent = test.engine.CreateObject("Parent");
    // Switched off before the child gets its recorder, so the component is added under an inactive
    // parent and must not wake.
    parent.SetActive(false);
    GameObject& child = test.engine.CreateObject("R", &parent.GetTransform());
    Recorder& recorder = child.AddComponent<Recorder>();
    test.Frames(1);
    EXPECT_TRUE(Take().empty());

    parent.SetActive(true);
    // Waking happens within SetActive, without waiting for a frame.
    EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));
    test.Frames(1);
    EXPECT_EQ(Take(false), (Lines{"R.Start", "R.Update", "R.LateUpdate"}));

    recorder.SetEnabled(false);
    test.Frames(1);
    EXPECT_EQ(Take(false), (Lines{"R.OnDisable"}));
    // The component is enabled again while its parent is off. Both have to be on before it runs,
    // so nothing is noted.
    parent.SetActive(false);
    recorder.SetEnabled(true);
    test.Frames(1);
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    test.Frames(1);
    // Only OnEnable is repeated; Awake and Start run once in a component's life.
    EXPECT_EQ(Take(false), (Lines{"R.OnEnable", "R.Update", "R.LateUpdate"}));
}

TEST(Lifecycle, ComponentRemovalLeavesTheObject)
{
    testing_support::TestEngine test;
    GameObject& object = test.engine.CreateObject("A");
    Recorder& recorder = object.AddComponent<Recorder>();
    Ref<Recorder> ref(&recorder);
    Take();
    // Removed before its first frame, the component still gets Start and both updates in that
    // frame, then leaves at its end.
    test.engine.Destroy(recorder);
    test.Frames(1);
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(test.engine.Find("A"), &object);
}

TEST(Lifecycle, DelayedRemovalHappensAfterItsGameTime)
{
    testing_support::TestEngine test;
    GameObject& object = test.engine.CreateObject("Doomed");
    Ref<GameObject> ref(&object);
    // The delay is game time. At half speed 0.5 s of it takes 1 s of real time: after 0.9 s only
    // 0.45 s have passed, after 1.1 s it is 0.55 s.
    test.engine.Destroy(object, 0.5f);
    Time::SetTimeScale(0.5f);
    test.Seconds(0.9);
    EXPECT_TRUE(ref);
    test.Seconds(0.2);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, OnlyComponentsWithWorkAreListed)
{
    // The mask has bits for the per-frame hooks only: Recorder also overrides Awake, Start and
    // others, but they add nothing to it.
    EXPECT_EQ(CallbackMaskOf<Quiet>(), 0u);
    EXPECT_EQ(CallbackMaskOf<Killer>(), static_cast<std::uint32_t>(kCallsUpdate));
    EXPECT_EQ(CallbackMaskOf<Recorder>(), static_cast<std::uint32_t>(kCallsUpdate | kCallsFixedUpdate | kCallsLateUpdate));
}

TEST(Transform, ParentingKeepsOrResetsWorldPlacement)
{
    testing_support::TestEngine test;
    GameObject& parent = test.engine.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    GameObject& child = test.engine.CreateObject("Child");
    child.GetTransform().SetPosition({10, 0, 5});

    // With true the world position is kept and the local one is worked out anew from the parent.
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    const glm::vec3 kept = child.GetTransform().Position();
    EXPECT_NEAR(kept.x, 10, 1e-4);
    EXPECT_NEAR(kept.z, 5, 1e-4);
    // +90 degrees about Y turns forward (+Z) to +X, so the child at world +5 Z sits at local -5 X.
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, -5, 1e-4);

    // With false the local position is kept instead. Detached, the child sits at -5 X in the
    // world; attached again, the parent's turn and offset bring it back to (10, 0, 5).
    child.GetTransform().SetParent(nullptr, false);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_NEAR(child.GetTransform().Position().x, 10, 1e-4);
    EXPECT_NEAR(child.GetTransform().Position().z, 5, 1e-4);
    EXPECT_NEAR(parent.GetTransform().Forward().x, 1, 1e-5);
}

TEST(Transform, EulerAnglesRoundTripAndLookRotationFaces)
{
    for (const glm::vec3 degrees : {glm::vec3(10, 20, 30), glm::vec3(80, 300, 5), glm::vec3(0, 180, 0)}) {
        const glm::vec3 back = QuatToEuler(EulerToQuat(degrees));
        const glm::quat a = EulerToQuat(degrees);
        const glm::quat b = EulerToQuat(back);
        // Several sets of angles can describe one rotation, so the rotations are compared and not
        // the angles. A quaternion and its negative turn things the same way, hence the absolute
        // value.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    const glm::quat look = LookRotation({1, 0, 1});
    const glm::vec3 forward = look * glm::vec3(0, 0, 1);
    // The direction (1, 0, 1) has length sqrt(2), so each part of the unit forward is sqrt(0.5),
    // about 0.707.
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR((look * glm::vec3(0, 1, 0)).y, 1.0f, 1e-5);
}

TEST(Transform, LookingAlongNoDirectionGivesTheIdentityNeverNaN)
{
    testing_support::TestEngine test;
    GameObject& object = test.engine.CreateObject("Looker");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // No direction at all, one too short to normalise usefully, and one that is not a number.
    for (const glm::vec3 nowhere : {glm::vec3(0.0f), glm::vec3(1e-9f, 0.0f, 0.0f), glm::vec3(nan, 0.0f, 1.0f)}) {
        const glm::quat look = LookRotation(nowhere);
        // glm takes w first, so (1, 0, 0, 0) is the rotation that turns nothing.
        EXPECT_EQ(look, glm::quat(1, 0, 0, 0)) << nowhere.x << " " << nowhere.y << " " << nowhere.z;
        object.GetTransform().SetRotation(look);
        EXPECT_FALSE(std::isnan(object.GetTransform().Forward().z));
    }
}
