/*
 * Flattens a control point into a sharp corner and marks the parent spline dirty.
 */
#include "platform/spline/SplineControlPoint.h"

#include "platform/spline/Spline.h"

namespace engine {

void SplineControlPoint::MakeSharp()
{
    InHandle = glm::vec3(0.0f);
    OutHandle = glm::vec3(0.0f);
    // Covers points with AutoHandles on, where the two handle fields are not used.
    AutoHandleDistance = 0.0f;
    if (Spline* spline = GetComponentInParent<Spline>())
        spline->MarkDirty();
}

}
