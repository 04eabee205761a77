/*
 * Turns the spline's child objects into a chain of world-space cubic Bezier segments and measures
 * it by arc length. Queries about distance, position or tangent first pass through Refresh, which
 * rebuilds the cached segments, samples and point distances when the dirty flag is set or a fresh
 * snapshot differs from the one last built. Relative positions are converted to distances, and
 * Locate turns a distance into a segment and curve parameter through the sample table.
 */
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/spline/SplineControlPoint.h"

namespace engine {
namespace {

// Enough that chord length and arc length differ by well under a millimetre on level-sized routes.
constexpr int kSamplesPerSegment = 32;

// Vectors no longer than 1e-6 give zero instead of a division by almost nothing; EvaluateTangent
// relies on that zero to detect a missing direction.
glm::vec3 SafeNormalize(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

// Offsets from the control point, not positions.
struct Handles {
    glm::vec3 in{0.0f};
    glm::vec3 out{0.0f};
};

// Automatic handles lie along the line between the two neighbours, each scaled by the distance to
// its own neighbour. With points at x = 0, 3 and 9 and a fraction of 0.33, the middle point gets
// in = -0.99 and out = 1.98. An end point aims at its single neighbour and has a handle on that
// side only.
Handles HandlesOf(const SplineControlPoint* shape, const glm::vec3* previous, const glm::vec3& here, const glm::vec3* next)
{
    if (shape && !shape->AutoHandles)
        return {shape->InHandle, shape->OutHandle};
    const float fraction = shape ? shape->AutoHandleDistance : 0.33f;
    if (fraction == 0.0f || (!previous && !next))
        return {};
    glm::vec3 direction;
    if (previous && next)
        direction = SafeNormalize(*next - *previous);
    else if (next)
        direction = SafeNormalize(*next - here);
    else
        direction = SafeNormalize(here - *previous);
    Handles handles;
    if (previous)
        handles.in = -direction * glm::length(here - *previous) * fraction;
    if (next)
        handles.out = direction * glm::length(*next - here) * fraction;
    return handles;
}

}

int Spline::PointCount() const { return GetTransform().ChildCount(); }

GameObject* Spline::Point(int index) const
{
    Transform* child = GetTransform().Child(index);
    return child ? &child->Owner() : nullptr;
}

int Spline::IndexOf(const GameObject& point) const
{
    const Transform* parent = point.GetTransform().Parent();
    return parent == &GetTransform() ? point.GetTransform().SiblingIndex() : -1;
}

float Spline::Length() const
{
    Refresh();
    return length_;
}

float Spline::ToRelative(float distance) const
{
    // A route without length maps every distance to 0, which also avoids dividing by zero.
    Refresh();
    return length_ > 0.0f ? std::clamp(distance / length_, 0.0f, 1.0f) : 0.0f;
}

float Spline::ToDistance(float relative) const
{
    Refresh();
    return std::clamp(relative, 0.0f, 1.0f) * length_;
}

float Spline::PointDistance(int index) const
{
    Refresh();
    // An index out of range answers 0, the same as the first point.
    if (index < 0 || index >= static_cast<int>(pointDistances_.size()))
        return 0.0f;
    return pointDistances_[static_cast<std::size_t>(index)];
}

float Spline::PointRelative(int index) const { return ToRelative(PointDistance(index)); }

glm::vec3 Spline::EvaluatePosition(float relative) const { return PositionAtDistance(ToDistance(relative)); }

glm::vec3 Spline::PositionAtDistance(float distance) const
{
    Refresh();
    // Fewer than two points make no segment: a lone point stands for the whole route, and without
    // points the spline's own position does.
    if (segments_.empty()) {
        const int count = PointCount();
        return count > 0 ? Point(0)->GetTransform().Position() : GetTransform().Position();
    }
    int segment = 0;
    float u = 0.0f;
    Locate(distance, segment, u);
    return SegmentPoint(segment, u);
}

glm::vec3 Spline::EvaluateTangent(float relative) const
{
    Refresh();
    if (segments_.empty() || length_ <= 0.0f)
        return glm::vec3(0.0f);
    int segment = 0;
    float u = 0.0f;
    Locate(ToDistance(relative), segment, u);
    glm::vec3 tangent = SafeNormalize(SegmentDerivative(segment, u));
    // A sharp corner has no derivative at its ends; the chord gives the direction there.
    if (tangent == glm::vec3(0.0f))
        tangent = SafeNormalize(segments_[static_cast<std::size_t>(segment)].p3 - segments_[static_cast<std::size_t>(segment)].p0);
    return tangent;
}

float Spline::NearestRelative(const glm::vec3& world) const
{
    Refresh();
    if (samples_.size() < 2 || length_ <= 0.0f)
        return 0.0f;
    float bestDistanceSq = std::numeric_limits<float>::max();
    float bestAlong = 0.0f;
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        const Sample& a = samples_[i - 1];
        const Sample& b = samples_[i];
        const glm::vec3 chord = b.position - a.position;
        const float chordSq = glm::dot(chord, chord);
        // Projects the position onto the chord and clamps to its ends; a chord without length uses
        // its start.
        const float t = chordSq > 0.0f ? std::clamp(glm::dot(world - a.position, chord) / chordSq, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 offset = world - (a.position + chord * t);
        const float distanceSq = glm::dot(offset, offset);
        // The strict comparison keeps the earliest stretch when two are equally near.
        if (distanceSq < bestDistanceSq) {
            bestDistanceSq = distanceSq;
            bestAlong = a.distance + (b.distance - a.distance) * t;
        }
    }
    return ToRelative(bestAlong);
}

SplineControlPoint& Spline::AppendControlPoint(const glm::vec3& world)
{
    // The count is taken before the new child exists, so a spline with three points names the next
    // one Point3.
    GameObject& point = GetEngine().CreateObject("Point" + std::to_string(PointCount()), &GetTransform());
    point.GetTransform().SetPosition(world);
    dirty_ = true;
    return point.AddComponent<SplineControlPoint>();
}

// ---- the curve ----

void Spline::Refresh() const
{
    // The flag is tested first, which spares the snapshot comparison when a rebuild is due anyway.
    if (dirty_ || Changed())
        Rebuild();
}

// What the curve was built from: the spline's placement and each point's position and shape.
std::vector<glm::vec3> Spline::Snapshot() const
{
    const int count = PointCount();
    std::vector<glm::vec3> snapshot;
    // Four entries per point, in a fixed order: position, in handle, out handle, settings. Rebuild
    // steps through them by four to read the positions.
    snapshot.reserve(static_cast<std::size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        const GameObject& point = *Point(i);
        snapshot.push_back(point.GetTransform().LocalPosition());
        const SplineControlPoint* shape = point.GetComponent<SplineControlPoint>();
        snapshot.push_back(shape ? shape->InHandle : glm::vec3(0.0f));
        snapshot.push_back(shape ? shape->OutHandle : glm::vec3(0.0f));
        // The final 1 tells a point with a shape component from one without.
        snapshot.push_back(shape ? glm::vec3(shape->AutoHandles ? 1.0f : 0.0f, shape->AutoHandleDistance, 1.0f) : glm::vec3(0.0f));
    }
    return snapshot;
}

bool Spline::Changed() const { return GetTransform().LocalToWorld() != builtMatrix_ || Snapshot() != builtShape_; }

// Works in order: snapshot, handles in the spline's local space, world-space segments, then
// samples with their running distance. SegmentPoint reads segments_, so these must be complete
// before sampling starts.
void Spline::Rebuild() const
{
    dirty_ = false;
    builtMatrix_ = GetTransform().LocalToWorld();
    builtShape_ = Snapshot();
    const int count = PointCount();
    std::vector<glm::vec3> local(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        local[static_cast<std::size_t>(i)] = builtShape_[static_cast<std::size_t>(i) * 4];
    std::vector<Handles> handles(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const glm::vec3* previous = i > 0 ? &local[at - 1] : nullptr;
        const glm::vec3* next = i + 1 < count ? &local[at + 1] : nullptr;
        handles[at] = HandlesOf(Point(i)->GetComponent<SplineControlPoint>(), previous, local[at], next);
    }
    // Handles are added to their points before the transform, so the spline's rotation and scale
    // shape the curve as well, and lengths come out in world units.
    const auto toWorld = [this](const glm::vec3& p) { return glm::vec3(builtMatrix_ * glm::vec4(p, 1.0f)); };
    segments_.clear();
    for (int i = 0; i + 1 < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        segments_.push_back({toWorld(local[at]), toWorld(local[at] + handles[at].out), toWorld(local[at + 1] + handles[at + 1].in),
                             toWorld(local[at + 1])});
    }
    samples_.clear();
    pointDistances_.assign(static_cast<std::size_t>(count), 0.0f);
    float along = 0.0f;
    for (int s = 0; s < static_cast<int>(segments_.size()); ++s) {
        pointDistances_[static_cast<std::size_t>(s)] = along;
        // Later segments skip k = 0, which would repeat the previous segment's last sample; two
        // segments give 33 + 32 = 65 samples.
        for (int k = s == 0 ? 0 : 1; k <= kSamplesPerSegment; ++k) {
            const float u = static_cast<float>(k) / kSamplesPerSegment;
            const glm::vec3 position = SegmentPoint(s, u);
            if (!samples_.empty())
                along += glm::length(position - samples_.back().position);
            samples_.push_back({along, s, u, position});
        }
    }
    // The last point starts no segment, so the loop never reaches it; it lies at the full length.
    if (count > 0)
        pointDistances_.back() = along;
    length_ = along;
}

glm::vec3 Spline::SegmentPoint(int segment, float u) const
{
    const Segment& s = segments_[static_cast<std::size_t>(segment)];
    const float v = 1.0f - u;
    return v * v * v * s.p0 + 3.0f * v * v * u * s.p1 + 3.0f * v * u * u * s.p2 + u * u * u * s.p3;
}

glm::vec3 Spline::SegmentDerivative(int segment, float u) const
{
    const Segment& s = segments_[static_cast<std::size_t>(segment)];
    const float v = 1.0f - u;
    return 3.0f * v * v * (s.p1 - s.p0) + 6.0f * v * u * (s.p2 - s.p1) + 3.0f * u * u * (s.p3 - s.p2);
}

// Needs a refreshed route with at least one segment, since it reads samples_ directly.
void Spline::Locate(float distance, int& segment, float& u) const
{
    distance = std::clamp(distance, 0.0f, length_);
    // Finds the first sample strictly beyond the distance, so the wanted spot lies between it and
    // the sample before. The full length has no such sample and ends on the last segment with u =
    // 1.
    auto after = std::upper_bound(samples_.begin(), samples_.end(), distance,
                                  [](float value, const Sample& sample) { return value < sample.distance; });
    if (after == samples_.begin()) {
        segment = 0;
        u = 0.0f;
        return;
    }
    if (after == samples_.end()) {
        segment = samples_.back().segment;
        u = 1.0f;
        return;
    }
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    // When the earlier sample belongs to the previous segment, it marks the joint, which is u = 0
    // on this one.
    const float ua = a.segment == b.segment ? a.u : 0.0f;
    segment = b.segment;
    // Between two samples the curve is nearly straight but not evenly parameterised: find the
    // parameter whose chord from the first sample has the wanted length.
    const float wanted = distance - a.distance;
    float low = ua;
    float high = b.u;
    // Sixteen halvings shrink the 1/32 step between samples to about 0.0000005.
    for (int i = 0; i < 16; ++i) {
        const float middle = 0.5f * (low + high);
        if (glm::length(SegmentPoint(segment, middle) - a.position) < wanted)
            low = middle;
        else
            high = middle;
    }
    u = 0.5f * (low + high);
}

}
