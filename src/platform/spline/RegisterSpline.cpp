/*
 * Describes the spline components to the reflection registry, so that their fields and methods can
 * be reached by name. The strings are the outward names and must stay in step with whatever data
 * refers to them.
 */
#include "platform/spline/RegisterSpline.h"

#include "platform/reflect/Registry.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineControlPoint.h"
#include "platform/spline/SplineFollower.h"

namespace engine {

void RegisterSpline(Registry& registry)
{
    // No fields are listed here because the route comes from the child objects.
    registry.Component<Spline>("Spline");
    registry.Component<SplineControlPoint>("SplineControlPoint")
        .Field("AutoHandles", &SplineControlPoint::AutoHandles)
        .Field("AutoHandleDistance", &SplineControlPoint::AutoHandleDistance)
        .Field("InHandle", &SplineControlPoint::InHandle)
        .Field("OutHandle", &SplineControlPoint::OutHandle)
        .Method("MakeSharp", &SplineControlPoint::MakeSharp);
    // The outward name "Spline" maps to the member spline, the one entry here whose spelling
    // differs from its member.
    registry.Component<SplineFollower>("SplineFollower")
        .Field("Spline", &SplineFollower::spline)
        .Field("Position", &SplineFollower::Position)
        .Field("Speed", &SplineFollower::Speed)
        .Field("PlayOnStart", &SplineFollower::PlayOnStart)
        .Field("AlignRotation", &SplineFollower::AlignRotation)
        .Method("Play", &SplineFollower::Play)
        .Method("Pause", &SplineFollower::Pause)
        .Method("SetPosition", &SplineFollower::SetPosition);
}

}
