/*
 * Checks how a Spline measures and samples a route, then how a SplineFollower rides one. Each test
 * builds its own TestEngine and lays out a route with MakeRoute, sharp where the expected numbers
 * must come from plain straight legs. Positions on a route are relative, from 0 to 1 by length, so
 * the expectations convert between fractions and distances. The follower tests set a speed, call
 * Play, advance the engine by frames or seconds, and compare the distance covered and the control
 * points reported through ControlPointReached. Tolerances on distances ridden allow for time
 * advancing in whole frames.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Time.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineControlPoint.h"
#include "platform/spline/SplineFollower.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Points are given in world space, as the later append to a moved spline shows. With sharp set,
// each point is sharpened as it is added, which makes the legs straight and the length a plain sum
// of distances. The returned reference belongs to an object in the engine, so it must not be used
// after that engine is gone.
Spline& MakeRoute(Engine& engine, const std::vector<glm::vec3>& points, bool sharp)
{
    Spline& spline = engine.CreateObject("Route").AddComponent<Spline>();
    for (const glm::vec3& point : points) {
        SplineControlPoint& shape = spline.AppendControlPoint(point);
        if (sharp)
            shape.MakeSharp();
    }
    return spline;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}

TEST(Spline, SharpCornersMakeStraightLegsMeasuredByLength)
{
    testing_support::TestEngine test;
    Spline& spline = MakeRoute(test.engine, {{0, 0, 0}, {0, 0, 30}, {10, 0, 30}}, true);

    // The legs are 30 and 10 long, 40 together, so the corner sits at 30 / 40 = 0.75 rather than
    // at 0.5, where counting points would put it. Likewise 0.875 is 35 units along, 5 into the
    // second leg.
    EXPECT_NEAR(spline.Length(), 40.0f, 1e-3f);
    ExpectNear(spline.EvaluatePosition(0.0f), {0, 0, 0});
    ExpectNear(spline.EvaluatePosition(0.75f), {0, 0, 30});
    ExpectNear(spline.EvaluatePosition(0.5f), {0, 0, 20});
    ExpectNear(spline.EvaluatePosition(0.875f), {5, 0, 30});
    // Tangents are unit length: 0.25 falls on the leg along z and 0.9 on the leg along x. Both
    // samples keep clear of the corner, where the direction changes abruptly.
    ExpectNear(spline.EvaluateTangent(0.25f), {0, 0, 1});
    ExpectNear(spline.EvaluateTangent(0.9f), {1, 0, 0});
    EXPECT_NEAR(spline.PointRelative(1), 0.75f, 1e-4f);
    EXPECT_NEAR(spline.PointRelative(2), 1.0f, 1e-4f);
    // Out-of-range positions stay on the route.
    ExpectNear(spline.EvaluatePosition(-1.0f), {0, 0, 0});
    ExpectNear(spline.EvaluatePosition(2.0f), {10, 0, 30});
}

TEST(Spline, SmoothRouteIsEvenlySpacedByRelativePosition)
{
    testing_support::TestEngine test;
    Spline& spline = MakeRoute(test.engine, {{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {10, 0, 30}}, false);

    // A smooth curve through the points is a little longer than the straight chords between them.
    const float chords = 3.0f * std::sqrt(200.0f);
    EXPECT_GT(spline.Length(), chords);
    // The chords add up to about 42.4, so the curve must stay below about 48.8. The bound catches
    // a curve that bulges or loops between its points.
    EXPECT_LT(spline.Length(), chords * 1.15f);
    const int steps = 20;
    const float expected = spline.Length() / steps;
    for (int i = 0; i < steps; ++i) {
        const glm::vec3 a = spline.EvaluatePosition(static_cast<float>(i) / steps);
        const glm::vec3 b = spline.EvaluatePosition(static_cast<float>(i + 1) / steps);
        // Each of the 20 equal steps in relative position must cover nearly a twentieth of the
        // length. The 2% margin leaves room for the straight line between two samples being
        // slightly shorter than the arc, and for approximation in the measuring.
        EXPECT_NEAR(glm::length(b - a), expected, expected * 0.02f) << "step " << i;
    }
    // The curve passes through every control point.
    for (int i = 0; i < spline.PointCount(); ++i)
        ExpectNear(spline.EvaluatePosition(spline.PointRelative(i)), spline.Point(i)->GetTransform().Position());
}

TEST(Spline, NearestPointIsAReachableRelativePosition)
{
    testing_support::TestEngine test;
    Spline& spline = MakeRoute(test.engine, {{0, 0, 0}, {0, 0, 30}, {10, 0, 30}}, true);

    // The query is off the route sideways and in height; its closest point is 15 units up the
    // first leg, hence 15 / 40. The next query drops onto the second leg at x = 7, which is 30 + 7
    // = 37 units along.
    EXPECT_NEAR(spline.NearestRelative({3, 2, 15}), 15.0f / 40.0f, 1e-3f);
    EXPECT_NEAR(spline.NearestRelative({7, 0, 35}), 37.0f / 40.0f, 1e-3f);
    // Queries beyond either end give that end, so the result stays within 0 to 1.
    EXPECT_NEAR(spline.NearestRelative({-5, 0, -5}), 0.0f, 1e-4f);
    EXPECT_NEAR(spline.NearestRelative({50, 0, 30}), 1.0f, 1e-4f);
}

TEST(Spline, FollowsItsObjectAndItsPointsWhenMovedOrExtended)
{
    testing_support::TestEngine test;
    Spline& spline = MakeRoute(test.engine, {{0, 0, 0}, {0, 0, 10}}, true);
    EXPECT_NEAR(spline.Length(), 10.0f, 1e-4f);

    // A level created somewhere else carries its route with it.
    spline.GetTransform().SetPosition({100, 0, 0});
    // The end point was laid at z = 10 with the object unmoved, so shifting the object by 100 in x
    // must shift the sampled position equally, with no call to rebuild the spline.
    ExpectNear(spline.EvaluatePosition(1.0f), {100, 0, 10});

    // The new point is a world position: it lies 15 beyond the moved end at (100, 0, 10), which
    // gives 10 + 15 = 25. Both ends of the new leg are made sharp so that it is straight.
    spline.AppendControlPoint({100, 0, 25}).MakeSharp();
    spline.Point(1)->GetComponent<SplineControlPoint>()->MakeSharp();
    EXPECT_EQ(spline.PointCount(), 3);
    EXPECT_NEAR(spline.Length(), 25.0f, 1e-3f);

    spline.Point(2)->GetTransform().SetPosition({100, 0, 20});
    // Moving a point's own transform must also refresh the measured length: the last leg shrinks
    // from 15 to 10, so the total is 20.
    EXPECT_NEAR(spline.Length(), 20.0f, 1e-3f);
}

TEST(Spline, EmptyAndSinglePointRoutesHaveNoLength)
{
    testing_support::TestEngine test;
    Spline& empty = MakeRoute(test.engine, {}, false);
    // Exact comparisons are intended: without a leg to measure, the results are plain zeros, not
    // small rounding leftovers or a division by a zero length.
    EXPECT_EQ(empty.Length(), 0.0f);
    EXPECT_EQ(empty.NearestRelative({1, 2, 3}), 0.0f);
    EXPECT_EQ(empty.EvaluateTangent(0.5f), glm::vec3(0.0f));

    Spline& single = MakeRoute(test.engine, {{4, 0, 4}}, false);
    EXPECT_EQ(single.Length(), 0.0f);
    // With one point, any relative position resolves to that point.
    ExpectNear(single.EvaluatePosition(0.5f), {4, 0, 4});
}

// ---- follower ----

namespace {

// The pointers refer to objects in the test's engine, so a Rider must not be used after its
// TestEngine ends. The list is filled by the handlers the tests add themselves.
struct Rider {
    Spline* route;
    SplineFollower* follower;
    std::vector<std::string> reached;
};

Rider MakeRider(testing_support::TestEngine& test, float speed)
{
    // The points lie at distances 0, 10, 20 and 40, which are relative positions 0, 0.25, 0.5 and
    // 1. The straight line along z makes the follower's z equal to its distance.
    Spline& route = MakeRoute(test.engine, {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 40}}, true);
    SplineFollower& follower = test.engine.CreateObject("Rig").AddComponent<SplineFollower>();
    follower.spline = &route;
    follower.Speed = speed;
    return {&route, &follower, {}};
}

}

TEST(SplineFollower, RidesAtItsSpeedInGameTimeAndReportsEachPointOnce)
{
    testing_support::TestEngine test;
    Rider rider = MakeRider(test, 10.0f);
    // The handler captures the local rider by reference, so it is added here, after MakeRider has
    // returned, and not inside the helper.
    rider.follower->ControlPointReached.Add([&](GameObject& point) { rider.reached.push_back(point.Name()); });
    test.Frames(1);
    // A frame without Play places the follower at the start of the route but does not move it.
    ExpectNear(rider.follower->GetTransform().Position(), {0, 0, 0});

    rider.follower->Play();
    test.Seconds(1.5);
    // At speed 10 a frame of a sixtieth of a second covers about 0.17, so 0.2 allows one frame
    // more or less.
    EXPECT_NEAR(rider.follower->Distance(), 15.0f, 0.2f);
    EXPECT_EQ(rider.reached, (std::vector<std::string>{"Point1"}));
    EXPECT_NEAR(rider.follower->GetTransform().Position().z, rider.follower->Distance(), 1e-3f);

    Time::SetTimeScale(0.5f);
    test.Seconds(2.0);
    // Two seconds at half time scale are one second of game time: 15 + 10 = 25.
    EXPECT_NEAR(rider.follower->Distance(), 25.0f, 0.2f);
    Time::SetTimeScale(1.0f);

    test.Seconds(5.0);
    // Five seconds would cover 50 units with only 15 left, so the ride stops at the end instead of
    // running past it. The starting point is not among the reported ones.
    EXPECT_FLOAT_EQ(rider.follower->Position, 1.0f);
    EXPECT_EQ(rider.reached, (std::vector<std::string>{"Point1", "Point2", "Point3"}));
}

TEST(SplineFollower, PausingAtAPointStopsExactlyThereEvenInOneLongStep)
{
    testing_support::TestEngine test;
    Rider rider = MakeRider(test, 10.0f);
    rider.follower->ControlPointReached.Add([&](GameObject& point) {
        rider.reached.push_back(point.Name());
        rider.follower->Pause();
    });
    rider.follower->Play();
    // One frame long enough to pass two points.
    test.engine.StepSeconds(2.5);
    EXPECT_EQ(rider.reached, (std::vector<std::string>{"Point1"}));
    EXPECT_NEAR(rider.follower->Distance(), 10.0f, 1e-3f);
    ExpectNear(rider.follower->GetTransform().Position(), {0, 0, 10});

    test.Seconds(1.0);
    EXPECT_NEAR(rider.follower->Distance(), 10.0f, 1e-3f);
    rider.follower->Play();
    test.Seconds(0.5);
    EXPECT_NEAR(rider.follower->Distance(), 15.0f, 0.2f);
    // Setting off from a point must not report that point again.
    EXPECT_EQ(rider.reached, (std::vector<std::string>{"Point1"}));
}

TEST(SplineFollower, StoppingAndGoingOnAtEveryPointReportsEachPointOnce)
{
    testing_support::TestEngine test;
    // A winding route whose point positions do not survive a round trip through relative positions.
    const std::vector<glm::vec3> points = {{0, 0, 0}, {0, 0, 30}, {6, 0, 60}, {12, 0, 90}, {8, 0, 120}, {0, 0, 150}, {0, 0, 180}, {0, 0, 210}};
    Spline& route = MakeRoute(test.engine, points, false);
    route.Point(0)->GetComponent<SplineControlPoint>()->MakeSharp();
    route.Point(7)->GetComponent<SplineControlPoint>()->MakeSharp();
    int roundedBelow = 0;
    // Counts the points whose relative position converts back to a distance just short of the
    // point. A follower resuming from such a value would seem to be before the point still and
    // could report it twice.
    for (int i = 1; i < route.PointCount(); ++i)
        if (route.ToDistance(route.PointRelative(i)) < route.PointDistance(i))
            ++roundedBelow;
    // Guards the test itself: if a change to the route or the measuring removes the rounding, the
    // loop below would pass without exercising the case.
    ASSERT_GT(roundedBelow, 0) << "the route no longer shows the rounding this test is about";

    SplineFollower& follower = test.engine.CreateObject("Rig").AddComponent<SplineFollower>();
    follower.spline = &route;
    follower.Speed = 25.0f;
    std::vector<int> reached;
    follower.ControlPointReached.Add([&](GameObject& point) {
        reached.push_back(route.IndexOf(point));
        follower.Pause();
    });
    // Each round resumes the ride and runs two frames, about 0.83 units at speed 25. The 400
    // rounds allow some 333 units for a route a little over 212 long, and the cap keeps a follower
    // that gets stuck from hanging the test.
    for (int i = 0; i < 400 && follower.Position < 1.0f; ++i) {
        follower.Play();
        test.Frames(2);
    }
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(SplineFollower, DisabledFollowerStandsStill)
{
    testing_support::TestEngine test;
    Rider rider = MakeRider(test, 10.0f);
    rider.follower->Play();
    test.Seconds(0.5);
    rider.follower->SetEnabled(false);
    const float stopped = rider.follower->Distance();
    test.Seconds(1.0);
    // The comparison is exact because a disabled follower must not advance at all, even though
    // Play was called and never undone.
    EXPECT_EQ(rider.follower->Distance(), stopped);
}

TEST(SplineFollower, SwitchesToAnotherSplineAtAGivenPosition)
{
    testing_support::TestEngine test;
    Rider rider = MakeRider(test, 10.0f);
    Spline& side = MakeRoute(test.engine, {{50, 0, 0}, {50, 0, 100}}, true);
    rider.follower->Play();
    test.Seconds(0.5);

    rider.follower->SwitchSpline(&side, 0.25f);
    EXPECT_EQ(rider.follower->GetSpline(), &side);
    // The switch takes effect at once, before another frame runs: 0.25 of a 100-unit route is x =
    // 50, z = 25.
    ExpectNear(rider.follower->GetTransform().Position(), {50, 0, 25});
    test.Seconds(1.0);
    // The follower keeps playing across the switch, so a second at speed 10 takes it from 25 to 35
    // on the new route.
    EXPECT_NEAR(rider.follower->Distance(), 35.0f, 0.2f);
    EXPECT_NEAR(rider.follower->GetTransform().Position().x, 50.0f, 1e-3f);
}
