/*
 * Carries an object along a spline by distance rather than by relative position. Update turns
 * speed and frame time into a step, Advance stops at each control point inside that step to raise
 * its event, and MoveTo and Place put the object there. Position stays writable from outside, so
 * distance_ is trusted only while Position still equals positionWritten_.
 */
#include "platform/spline/SplineFollower.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/spline/Spline.h"

namespace engine {

void SplineFollower::Start()
{
    if (PlayOnStart)
        playing_ = true;
    Place();
}

void SplineFollower::Update()
{
    if (!playing_ || !spline || Speed <= 0.0f)
        return;
    Advance(Speed * Time::DeltaTime());
}

void SplineFollower::SetPosition(float relative)
{
    Position = std::clamp(relative, 0.0f, 1.0f);
    // -1 can't equal a clamped Position, so CurrentDistance converts from Position again instead
    // of using the old distance_.
    positionWritten_ = -1.0f;
    Place();
}

void SplineFollower::SetSpline(Spline* newSpline)
{
    spline = newSpline;
    positionWritten_ = -1.0f;
    Place();
}

void SplineFollower::SwitchSpline(Spline* newSpline, float relative)
{
    // Set before SetSpline, which places the object at once.
    Position = std::clamp(relative, 0.0f, 1.0f);
    SetSpline(newSpline);
}

float SplineFollower::Distance() const { return spline ? CurrentDistance() : 0.0f; }

float SplineFollower::CurrentDistance() const { return Position == positionWritten_ ? distance_ : spline->ToDistance(Position); }

void SplineFollower::MoveTo(float distance)
{
    distance_ = distance;
    Position = spline->ToRelative(distance);
    positionWritten_ = Position;
    Place();
}

// Walks the points passed in this step in order; a listener may pause at one, switch splines or remove us.
void SplineFollower::Advance(float distance)
{
    Spline* route = spline.Get();
    const float from = CurrentDistance();
    const float to = std::min(from + distance, route->Length());
    const Ref<SplineFollower> self(this);
    for (int i = 0; i < route->PointCount(); ++i) {
        const float at = route->PointDistance(i);
        // A point exactly at the starting distance was handled before. Going from 9.5 to 10.5 with
        // points at 9.5, 10 and 10.2 raises the last two.
        if (at <= from || at > to)
            continue;
        MoveTo(at);
        GameObject* point = route->Point(i);
        if (point)
            ControlPointReached.Raise(*point);
        // self is tested first because the other conditions read this follower's members.
        if (!self || !playing_ || spline.Get() != route || !IsActiveAndEnabled())
            return;
    }
    MoveTo(to);
}

void SplineFollower::Place()
{
    Spline* route = spline.Get();
    if (!route || route->PointCount() == 0)
        return;
    Transform& transform = GetTransform();
    const glm::vec3 tangent = route->EvaluateTangent(Position);
    // A zero tangent gives no direction to face, so the rotation is left as it was.
    if (AlignRotation && tangent != glm::vec3(0.0f))
        transform.SetPositionAndRotation(route->EvaluatePosition(Position), LookRotation(tangent));
    else
        transform.SetPosition(route->EvaluatePosition(Position));
}

}
