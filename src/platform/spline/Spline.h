#pragma once
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace engine {

class GameObject;
class SplineControlPoint;

// A route through control points: the spline's child objects, in order. Between two points the
// route is a cubic Bezier curve built from the points' handles; it is measured by arc length, so
// a relative position 0..1 is a share of the route's length in world units.
class Spline : public Component {
public:
    int PointCount() const;
    GameObject* Point(int index) const;
    // Index of a control point object on this spline, or -1.
    int IndexOf(const GameObject& point) const;

    // Length in world units.
    float Length() const;
    glm::vec3 EvaluatePosition(float relative) const;
    // Unit direction of travel; zero for a route without length.
    glm::vec3 EvaluateTangent(float relative) const;
    glm::vec3 PositionAtDistance(float distance) const;
    // Relative position (0..1) of the route point nearest to a world position.
    float NearestRelative(const glm::vec3& world) const;
    // Where a control point lies along the route.
    float PointDistance(int index) const;
    float PointRelative(int index) const;
    float ToRelative(float distance) const;
    float ToDistance(float relative) const;

    // Adds a control point at a world position after the last one.
    SplineControlPoint& AppendControlPoint(const glm::vec3& world);
    // Control points moved in a way the spline cannot see (their handles changed).
    void MarkDirty() { dirty_ = true; }

private:
    struct Segment {
        glm::vec3 p0, p1, p2, p3;
    };
    struct Sample {
        float distance;
        int segment;
        float u;
        glm::vec3 position;
    };

    void Refresh() const;
    std::vector<glm::vec3> Snapshot() const;
    bool Changed() const;
    void Rebuild() const;
    glm::vec3 SegmentPoint(int segment, float u) const;
    glm::vec3 SegmentDerivative(int segment, float u) const;
    // The segment and curve parameter at a distance along the route.
    void Locate(float distance, int& segment, float& u) const;

    mutable bool dirty_ = true;
    mutable glm::mat4 builtMatrix_{0.0f};
    mutable std::vector<glm::vec3> builtShape_;
    mutable std::vector<Segment> segments_;
    mutable std::vector<Sample> samples_;
    mutable std::vector<float> pointDistances_;
    mutable float length_ = 0.0f;
};

}
