#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace engine {

// Shapes the route at one control point. Without it a point gets automatic handles.
// Handles are offsets in the spline's local space; zero handles make a sharp corner.
class SplineControlPoint : public Component {
public:
    // Handles follow the neighbours (a smooth curve) instead of InHandle/OutHandle.
    bool AutoHandles = true;
    // Automatic handle length as a fraction of the distance to each neighbour; 0 is a sharp corner.
    float AutoHandleDistance = 0.33f;
    glm::vec3 InHandle{0.0f};
    glm::vec3 OutHandle{0.0f};

    // A sharp corner: both handles zero, automatic or not.
    void MakeSharp();
};

}
