/*
 * Checks the bar whose arrow decides how much a win is multiplied. A place from 0 to 1 along the
 * bar gives a continuous value, which the label shows, and a whole multiplier, which is what gets
 * paid. The first two tests check these as pure functions; the last runs the component, which
 * swings the arrow between two points until StopMoving is called.
 */
#include <gtest/gtest.h>

#include "game/results/MultiplerArrowAnimation.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

using game::MultiplerArrowAnimation;
using testing_support::TestEngine;

namespace {

struct Zone {
    float Place;
    int Paid;
};

}

TEST(MultiplierArrow, PaysTheBandUnderTheArrow)
{
    // Halves round to even: 3.5 at a quarter of the bar pays ×4, as the bands say.
    const Zone zones[] = {
        {-0.01f, 2}, {0.0f, 2}, {0.05f, 2}, {0.08f, 2}, {0.1f, 3}, {0.2f, 3}, {0.25f, 4}, {0.3f, 4}, {0.4f, 4},
        {0.45f, 5},  {0.5f, 5}, {0.55f, 5}, {0.6f, 4},  {0.75f, 4}, {0.8f, 3}, {0.9f, 3}, {0.95f, 2}, {1.0f, 2}, {1.02f, 2},
    };
    for (const Zone& zone : zones)
        EXPECT_EQ(MultiplerArrowAnimation::MultiplerValueAt(zone.Place), zone.Paid) << "at " << zone.Place;
}

TEST(MultiplierArrow, ContinuousValueRunsFromTwoAtTheEndsToFiveInTheMiddle)
{
    EXPECT_FLOAT_EQ(MultiplerArrowAnimation::RealValueAt(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(MultiplerArrowAnimation::RealValueAt(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(MultiplerArrowAnimation::RealValueAt(1.0f), 2.0f);
    // 2 + 6 * 0.3 = 3.8. Before the start the value is held at 2, where the same slope would give
    // 1.7 at -0.05.
    EXPECT_FLOAT_EQ(MultiplerArrowAnimation::RealValueAt(0.3f), 3.8f);
    EXPECT_FLOAT_EQ(MultiplerArrowAnimation::RealValueAt(-0.05f), 2.0f);
    EXPECT_LT(MultiplerArrowAnimation::RealValueAt(1.05f), 2.5f);
}

TEST(MultiplierArrow, SwingsBetweenTheEndsAndShowsTheAmountUnderIt)
{
    TestEngine test;
    engine::GameObject& bar = test.engine.CreateObject("Bar");
    engine::GameObject& start = test.engine.CreateObject("Start", &bar.GetTransform());
    engine::GameObject& end = test.engine.CreateObject("End", &bar.GetTransform());
    engine::GameObject& arrow = test.engine.CreateObject("Arrow", &bar.GetTransform());
    start.GetTransform().SetPosition({100, 500, 0});
    end.GetTransform().SetPosition({500, 500, 0});
    engine::Text& label = test.engine.CreateObject("Label", &arrow.GetTransform()).AddComponent<engine::Text>();
    auto& animation = bar.AddComponent<MultiplerArrowAnimation>();
    animation.MovingArrow = &arrow.GetTransform();
    animation.StartPoint = &start.GetTransform();
    animation.EndPoint = &end.GetTransform();
    animation.MoneyText = &label;
    animation.SpeedMove = 2.0f;

    // The extremes start at the opposite ends, so the first frame's value can replace either of
    // them.
    float lowest = 1.0f;
    float highest = 0.0f;
    bool turnedBack = false;
    bool turnedForward = false;
    // 120 frames at two bar lengths a second cover about four lengths, enough to turn at both
    // ends.
    for (int frame = 0; frame < 120; ++frame) {
        const bool wasForward = animation.IsForward;
        test.Frames(1);
        lowest = std::min(lowest, animation.CurentMovingValue);
        highest = std::max(highest, animation.CurentMovingValue);
        turnedBack |= wasForward && !animation.IsForward;
        turnedForward |= !wasForward && animation.IsForward;
        // CurentMovingValue may overshoot an end by a step, but the arrow itself must stay between
        // the two points.
        const float x = arrow.GetTransform().Position().x;
        EXPECT_GE(x, 100.0f);
        EXPECT_LE(x, 500.0f);
    }
    EXPECT_TRUE(turnedBack);
    EXPECT_TRUE(turnedForward);
    // One frame's step at two bar lengths a second is 1/30 of the bar: never further past an end.
    EXPECT_GT(lowest, -0.04f);
    EXPECT_LT(highest, 1.04f);

    // The arrow is stopped first, otherwise the next frames would move it off the value set by
    // hand.
    animation.StopMoving();
    animation.CurentMovingValue = 0.3f;
    animation.SetData();
    test.Frames(5);
    EXPECT_FLOAT_EQ(animation.CurentMovingValue, 0.3f);
    // 100 + 0.3 * 400 = 220. The label shows the unrounded 3.8 times 100, while the multiplier
    // paid is rounded to 4.
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().x, 220.0f);
    EXPECT_EQ(label.Value, "+380");
    EXPECT_EQ(animation.GetMultiplerValue(), 4);
}
