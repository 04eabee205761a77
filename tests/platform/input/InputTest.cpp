/*
 * Feeds finger events to an engine's Input and checks the touch and mouse state that game code
 * reads through its static calls. Events given between frames show up when the next frame runs, so
 * the checks come after a Frames or StepSeconds call. Reader counts what is seen from inside the
 * engine's own hooks, which checks made between frames can't tell.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

using namespace engine;

namespace {

// Reads the input the way game code does, once per physics step and once per frame.
class Reader : public Component {
public:
    int BeganInSteps = 0;
    int PressedInFrames = 0;
    int EndedInFrames = 0;
    // May run several times in one frame, so a single touch can add more than one to BeganInSteps.
    void FixedUpdate() override
    {
        for (int i = 0; i < Input::TouchCount(); ++i)
            if (Input::GetTouch(i).Phase == TouchPhase::Began)
                ++BeganInSteps;
    }
    void Update() override
    {
        if (Input::GetMouseButtonDown(0))
            ++PressedInFrames;
        for (int i = 0; i < Input::TouchCount(); ++i)
            if (Input::GetTouch(i).Phase == TouchPhase::Ended)
                ++EndedInFrames;
    }
};

}

TEST(Input, ATapBeginsForOneFrameAndEndsInALaterOne)
{
    testing_support::TestEngine test;
    Reader& reader = test.engine.CreateObject("Reader").AddComponent<Reader>();
    Input& input = test.engine.GetInput();
    test.Frames(3);

    // Pressed and lifted between two frames: the end waits for the next frame.
    input.PressFinger(0, {100, 200});
    // Expected frame by frame: Began with the button down, then Ended with the button up, then no
    // touch.
    input.ReleaseFinger(0);
    test.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(100, 200));
    test.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    test.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(reader.PressedInFrames, 1);
    EXPECT_EQ(reader.EndedInFrames, 1);
}

TEST(Input, BeganStaysTrueForEveryStepOfItsFrame)
{
    testing_support::TestEngine test;
    Reader& reader = test.engine.CreateObject("Reader").AddComponent<Reader>();
    test.engine.GetInput().PressFinger(0, {10, 10});
    // One long frame of 0.1 s takes five physics steps, all of which see the touch begin.
    test.engine.StepSeconds(0.1);
    EXPECT_EQ(reader.BeganInSteps, 5);
    // The touch is no longer beginning in the second frame, so its steps add nothing to the 5.
    test.engine.StepSeconds(0.1);
    EXPECT_EQ(reader.BeganInSteps, 5);
}

TEST(Input, OnlyTheFirstFingerDrivesThePrimaryButton)
{
    testing_support::TestEngine test;
    Input& input = test.engine.GetInput();
    input.PressFinger(3, {10, 10});
    input.PressFinger(4, {50, 50});
    test.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 2);
    input.MoveFinger(4, {60, 70});
    input.MoveFinger(3, {20, 10});
    test.Frames(1);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(20, 10));
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Moved);
    // Touches are indexed by order of pressing, not by finger number: index 1 is finger 4, which
    // went from (50, 50) to (60, 70).
    EXPECT_EQ(Input::GetTouch(1).DeltaPosition, glm::vec2(10, 20));
    input.ReleaseFinger(4);
    test.Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    input.ReleaseFinger(3);
    test.Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(5).Phase, TouchPhase::Canceled);  // out of range reads as no touch
}
