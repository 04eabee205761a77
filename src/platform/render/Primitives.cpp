/*
 * Builds the engine's stock meshes in code and shares them by key. Find looks in its cache, then
 * in the Makers table, and runs the matching maker the first time a key is requested. Most round
 * shapes start as a profile of (height, radius) points, which Smooth turns into rings with normals
 * and Lathe sweeps around Y; flat shapes place their vertices directly. Finish then stretches the
 * mesh, fixes winding and adds the swell shape, in that order, while the piggy and the boat do
 * these last steps themselves because they carry several blend shapes.
 */
#include "platform/render/Primitives.h"

#include <cmath>
#include <functional>
#include <map>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Rings get kSegments + 1 = 17 vertices, because the first position is repeated at the seam.
constexpr int kSegments = 16;

// One ring of a surface of revolution around Y: height, radius and the outward normal in the
// (radial, up) plane.
struct Ring {
    float Y;
    float Radius;
    float NormalRadial;
    float NormalY;
};

// A mesh under construction. Vertex adds to positions, normals and UVs together so that they stay
// the same length, and returns the new index for use in Triangle and QuadFace.
struct Shape {
    Mesh mesh;

    std::uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv)
    {
        mesh.Positions.push_back(position);
        // The normal may have any length except zero, which cannot be normalised.
        mesh.Normals.push_back(glm::normalize(normal));
        mesh.UVs.push_back(uv);
        return static_cast<std::uint32_t>(mesh.Positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh.Indices.insert(mesh.Indices.end(), {a, b, c}); }
    // Takes the corners in order around the edge and splits the quad along the a-c diagonal;
    // corners in crossed order would overlap.
    void QuadFace(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

// Angle 0 points along +X and a quarter turn along +Z.
glm::vec3 Around(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

// Sweeps the rings around Y and joins neighbours with quads. It needs at least two rings, as the V
// coordinate divides by their count less one. Vertices are appended, so a Cap can be added to the
// same shape.
void Lathe(Shape& shape, const std::vector<Ring>& rings)
{
    const std::uint32_t first = static_cast<std::uint32_t>(shape.mesh.Positions.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        // The seam vertex is repeated with U = 1; sharing the first one would squeeze the whole
        // texture backwards into the last segment.
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            const glm::vec3 out = Around(angle);
            shape.Vertex(out * ring.Radius + glm::vec3(0, ring.Y, 0), out * ring.NormalRadial + glm::vec3(0, ring.NormalY, 0),
                         {static_cast<float>(s) / kSegments, static_cast<float>(r) / static_cast<float>(rings.size() - 1)});
        }
    }
    const std::uint32_t stride = kSegments + 1;
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (std::uint32_t s = 0; s < kSegments; ++s) {
            // With first = 0, r = 1 and s = 2, a is 19 and the vertex above it is 36, giving the
            // quad 19, 20, 37, 36.
            const std::uint32_t a = first + r * stride + s;
            shape.QuadFace(a, a + 1, a + stride + 1, a + stride);
        }
}

// Closes an end with a fan around a centre vertex. The rim has its own vertices, because sharing
// those of the side would blend the normals and lose the hard edge. facing is -1 or 1 and sets
// only the normal; the triangle order is the same for both, so winding is left to FixWinding.
void Cap(Shape& shape, float y, float radius, float facing)
{
    const std::uint32_t centre = shape.Vertex({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    const std::uint32_t first = static_cast<std::uint32_t>(shape.mesh.Positions.size());
    for (int s = 0; s <= kSegments; ++s) {
        const glm::vec3 out = Around(glm::two_pi<float>() * static_cast<float>(s) / kSegments);
        shape.Vertex(out * radius + glm::vec3(0, y, 0), {0, facing, 0}, {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f});
    }
    for (std::uint32_t s = 0; s < kSegments; ++s)
        shape.Triangle(centre, first + s, first + s + 1);
}

// Smooth profile through (y, radius) points; normals follow the profile's slope.
std::vector<Ring> Smooth(const std::vector<glm::vec2>& points)
{
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At either end the point itself stands in for the missing neighbour, so the slope there
        // is one-sided. Neighbouring points must differ, or the tangent has no length.
        const glm::vec2 before = points[i == 0 ? 0 : i - 1];
        const glm::vec2 after = points[i + 1 == points.size() ? i : i + 1];
        const glm::vec2 tangent = after - before;
        // Points hold (height, radius), running upwards, so turning the tangent gives a normal as
        // (radial, up). A profile rising 1 while narrowing by 0.5 has tangent (1, -0.5) and normal
        // (1, 0.5) before scaling, which leans outwards and up.
        glm::vec2 normal = glm::normalize(glm::vec2(tangent.x, -tangent.y));
        // On the axis the surface closes to a point, so the normal goes straight down at the first
        // point and straight up otherwise. The tolerance is needed because a computed cosine at a
        // pole is rarely exactly zero.
        if (points[i].y <= 1e-5f)
            normal = {0.0f, i == 0 ? -1.0f : 1.0f};
        rings.push_back({points[i].x, points[i].y, normal.x, normal.y});
    }
    return rings;
}

// A rounded profile: a half-ellipse end at the bottom, straight or tapered middle, rounded top.
std::vector<glm::vec2> Pill(float bottom, float top, float radiusBottom, float radiusTop, int endRings = 4)
{
    // Points must come out from bottom to top, so the two rounded ends may not overlap. For the
    // capsule, the lower end runs from height -1, radius 0 to height -0.5, radius 0.5; the upper
    // end starts at 0.5, and the gap between becomes the straight side.
    std::vector<glm::vec2> points;
    for (int i = 0; i <= endRings; ++i) {
        const float a = -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(i) / endRings;
        points.push_back({bottom + radiusBottom + std::sin(a) * radiusBottom, std::cos(a) * radiusBottom});
    }
    for (int i = 0; i <= endRings; ++i) {
        const float a = glm::half_pi<float>() * static_cast<float>(i) / endRings;
        points.push_back({top - radiusTop + std::sin(a) * radiusTop, std::cos(a) * radiusTop});
    }
    return points;
}

// Swelling: every vertex moves out from the axis (and from the middle for round ends). Long
// parts bulge most in the middle so their joints stay put.
void AddSwell(Mesh& mesh, float amount, float endFactor)
{
    const Bounds bounds = mesh.LocalBounds();
    const glm::vec3 centre = bounds.Center();
    // A flat mesh such as the plane has no height; the floor avoids dividing by zero and gives all
    // its vertices the end factor.
    const float height = std::max(bounds.Size().y, 1e-4f);
    BlendShape swell{"Swell", {}, {}};
    for (const glm::vec3& position : mesh.Positions) {
        const float along = (position.y - bounds.Min.y) / height;
        // The sine is 0 at both ends and 1 halfway up, so the bulge runs from endFactor to 1 and
        // back. With amount 1 and endFactor 0.3, an end vertex moves by 0.3 of its offset from the
        // centre and a middle one by its full offset. An endFactor of 1 scales the mesh evenly.
        const float bulge = endFactor + (1.0f - endFactor) * std::sin(glm::pi<float>() * along);
        swell.DeltaPositions.push_back((position - centre) * amount * bulge);
    }
    mesh.BlendShapes.push_back(std::move(swell));
    mesh.MarkChanged();
}

// Normals are divided by the scale, not multiplied, to stay perpendicular to the stretched
// surface: doubling X turns (1, 1, 0) into the direction (0.5, 1, 0). No scale component may be
// zero.
void Stretch(Mesh& mesh, const glm::vec3& scale)
{
    for (glm::vec3& position : mesh.Positions)
        position *= scale;
    for (glm::vec3& normal : mesh.Normals)
        normal = glm::normalize(normal / scale);
}

// Stretching comes first because the swell offsets are computed from the final positions. The mesh
// is moved out, so the Shape must not be used afterwards.
MeshPtr Finish(Shape& shape, const std::string& name, float swell, float endFactor, const glm::vec3& stretch = glm::vec3(1.0f))
{
    Stretch(shape.mesh, stretch);
    shape.mesh.Name = name;
    shape.mesh.FixWinding();
    AddSwell(shape.mesh, swell, endFactor);
    return std::make_shared<const Mesh>(std::move(shape.mesh));
}

// Gives rings + 1 points at equal angles from the bottom pole to the top, the order Smooth
// expects.
std::vector<glm::vec2> SphereProfile(float radius, int rings)
{
    std::vector<glm::vec2> points;
    for (int i = 0; i <= rings; ++i) {
        const float a = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / rings;
        points.push_back({std::sin(a) * radius, std::cos(a) * radius});
    }
    return points;
}

// Each face gets four vertices of its own, 24 in all, so that normals and UVs stay sharp at the
// edges.
MeshPtr MakeBox()
{
    Shape shape;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 n = axes[axis] * side;
            // The next two axes in cyclic order span the face: for Y they are Z and X. Corners run
            // the same way on both sides of an axis, so one of each pair needs its winding turned.
            const glm::vec3 u = axes[(axis + 1) % 3] * 0.5f;
            const glm::vec3 v = axes[(axis + 2) % 3] * 0.5f;
            const glm::vec3 c = n * 0.5f;
            shape.QuadFace(shape.Vertex(c - u - v, n, {0, 0}), shape.Vertex(c + u - v, n, {1, 0}),
                           shape.Vertex(c + u + v, n, {1, 1}), shape.Vertex(c - u + v, n, {0, 1}));
        }
    return Finish(shape, "Box", 0.6f, 1.0f);
}

MeshPtr MakeSphere()
{
    Shape shape;
    Lathe(shape, Smooth(SphereProfile(0.5f, 10)));
    return Finish(shape, "Sphere", 0.7f, 1.0f);
}

// A round prop body with three shapes: 0 swells a little, 1 squashes it flat, 2 blows it up to
// bursting (the piggy bank's inflation).
MeshPtr MakePiggy()
{
    Shape shape;
    Lathe(shape, Smooth(SphereProfile(0.5f, 10)));
    // The body is shaped before any blend shape is added, since their offsets are taken from these
    // positions.
    Stretch(shape.mesh, {1.0f, 0.85f, 1.25f});
    shape.mesh.Name = "Prop/Piggy";
    shape.mesh.FixWinding();
    AddSwell(shape.mesh, 0.3f, 1.0f);
    // At full weight this widens X and Z by 15% and lowers the height to 70%, measured from the
    // origin.
    BlendShape squash{"Squash", {}, {}};
    for (const glm::vec3& position : shape.mesh.Positions)
        squash.DeltaPositions.push_back(glm::vec3(0.15f, -0.3f, 0.15f) * position);
    shape.mesh.BlendShapes.push_back(std::move(squash));
    // AddSwell appends under the name Swell, so the entry just added is renamed. The order of
    // these calls fixes the shape indices 0, 1 and 2.
    AddSwell(shape.mesh, 1.2f, 1.0f);
    shape.mesh.BlendShapes.back().Name = "Inflate";
    return std::make_shared<const Mesh>(std::move(shape.mesh));
}

// An inflatable dinghy, long along X: a tube around an oval with a floor inside. Shape 0 lets it
// down flat on the ground (crumpled), shape 1 puffs the tube up; with both at 0 it is simply afloat.
MeshPtr MakeBoat()
{
    constexpr float kLength = 0.9f;
    constexpr float kWidth = 0.32f;
    constexpr float kTube = 0.14f;
    constexpr float kTubeY = 0.3f;
    constexpr int kAround = 32;
    constexpr int kTubeSides = 10;
    Shape shape;
    BlendShape flat{"Deflate", {}, {}};
    BlendShape puff{"Inflate", {}, {}};
    // The tube's core is an ellipse in the horizontal plane at height kTubeY.
    const auto centreLine = [](float angle) { return glm::vec3(std::cos(angle) * kLength, kTubeY, std::sin(angle) * kWidth); };
    // Adds a vertex along with its entry in both blend shapes, so the offset lists match the
    // vertex list index for index. Vertices must not be added to this mesh any other way.
    const auto add = [&](const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv, const glm::vec3& puffBy) {
        shape.Vertex(position, normal, uv);
        const float wrinkle = 0.015f * std::sin(position.x * 9.0f) * std::cos(position.z * 11.0f);
        // Heights are squeezed to 8% around the tube's core and brought near the ground: the core
        // lands at 0.02 and the tube's top, 0.14 higher, at 0.0312, before the wrinkle of at most
        // 0.015 either way. Length grows by 4% and width by 12%.
        const glm::vec3 flattened(position.x * 1.04f, 0.02f + (position.y - kTubeY) * 0.08f + wrinkle, position.z * 1.12f);
        flat.DeltaPositions.push_back(flattened - position);
        // At full weight the added difference turns the normal straight up, as suits a flat sheet.
        flat.DeltaNormals.push_back(glm::vec3(0, 1, 0) - glm::normalize(normal));
        puff.DeltaPositions.push_back(puffBy);
        puff.DeltaNormals.push_back(glm::vec3(0.0f));
    };
    for (int a = 0; a <= kAround; ++a) {
        const float angle = glm::two_pi<float>() * static_cast<float>(a) / kAround;
        const glm::vec3 centre = centreLine(angle);
        // A small step along the ellipse approximates its direction; the cross product with up
        // then gives a level vector square to the path, across which the tube's round section is
        // drawn.
        const glm::vec3 ahead = centreLine(angle + 0.01f) - centre;
        const glm::vec3 outward = glm::normalize(glm::cross(ahead, glm::vec3(0, 1, 0)));
        for (int t = 0; t <= kTubeSides; ++t) {
            const float turn = glm::two_pi<float>() * static_cast<float>(t) / kTubeSides;
            const glm::vec3 offset = (outward * std::cos(turn) + glm::vec3(0, std::sin(turn), 0)) * kTube;
            // Offsets start at the tube's core, so puffing by 0.18 thickens the tube by 18%
            // without moving the oval.
            add(centre + offset, offset, {static_cast<float>(a) / kAround, static_cast<float>(t) / kTubeSides}, offset * 0.18f);
        }
    }
    const std::uint32_t stride = kTubeSides + 1;
    for (std::uint32_t a = 0; a < kAround; ++a)
        for (std::uint32_t t = 0; t < kTubeSides; ++t) {
            const std::uint32_t first = a * stride + t;
            shape.QuadFace(first, first + 1, first + stride + 1, first + stride);
        }
    const std::uint32_t middle = static_cast<std::uint32_t>(shape.mesh.Positions.size());
    // The floor lies 0.126 below the core, less than the tube's radius of 0.14, so its rim ends
    // inside the tube and leaves no gap. It has no puff offset and stays still when the tube
    // swells.
    add({0, kTubeY - kTube * 0.9f, 0}, {0, 1, 0}, {0.5f, 0.5f}, glm::vec3(0.0f));
    for (int a = 0; a <= kAround; ++a) {
        const float angle = glm::two_pi<float>() * static_cast<float>(a) / kAround;
        add({std::cos(angle) * kLength, kTubeY - kTube * 0.9f, std::sin(angle) * kWidth}, {0, 1, 0},
            {0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f}, glm::vec3(0.0f));
    }
    // The rim has kAround + 1 vertices after the middle one, so middle + 2 + a stays in range for
    // the last triangle.
    for (std::uint32_t a = 0; a < kAround; ++a)
        shape.Triangle(middle, middle + 1 + a, middle + 2 + a);
    shape.mesh.Name = "Prop/Boat";
    shape.mesh.FixWinding();
    // Callers select shapes by index, so Deflate must go in before Inflate.
    shape.mesh.BlendShapes.push_back(std::move(flat));
    shape.mesh.BlendShapes.push_back(std::move(puff));
    shape.mesh.MarkChanged();
    return std::make_shared<const Mesh>(std::move(shape.mesh));
}

MeshPtr MakeCapsule()
{
    Shape shape;
    Lathe(shape, Smooth(Pill(-1.0f, 1.0f, 0.5f, 0.5f)));
    return Finish(shape, "Capsule", 0.6f, 0.5f);
}

// The ring at height 0 gives the swell something to push in the middle. At full weight the radius
// there grows from 0.5 to 0.8, but at the ends only to 0.62; with end rings alone the bulge would
// not show.
MeshPtr MakeCylinder()
{
    Shape shape;
    Lathe(shape, {{-1.0f, 0.5f, 1, 0}, {0.0f, 0.5f, 1, 0}, {1.0f, 0.5f, 1, 0}});
    Cap(shape, -1.0f, 0.5f, -1.0f);
    Cap(shape, 1.0f, 0.5f, 1.0f);
    return Finish(shape, "Cylinder", 0.6f, 0.4f);
}

MeshPtr MakeCone()
{
    Shape shape;
    // The side rises 1 while its radius falls by 0.5, hence the normal (1, 0.5). Rings are written
    // by hand because Smooth would point the tip's normals straight up instead of along the slope.
    const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
    Lathe(shape, {{-0.5f, 0.5f, slope.x, slope.y}, {0.5f, 0.0f, slope.x, slope.y}});
    Cap(shape, -0.5f, 0.5f, -1.0f);
    return Finish(shape, "Cone", 0.6f, 0.6f);
}

// A grid of 11 by 11 vertices in 1 m cells. Having no height, it swells by spreading sideways
// within its plane.
MeshPtr MakePlane()
{
    Shape shape;
    constexpr int kCells = 10;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            shape.Vertex({x - kCells * 0.5f, 0.0f, z - kCells * 0.5f}, {0, 1, 0},
                         {static_cast<float>(x) / kCells, static_cast<float>(z) / kCells});
    for (std::uint32_t z = 0; z < kCells; ++z)
        for (std::uint32_t x = 0; x < kCells; ++x) {
            // Rows hold kCells + 1 vertices, so adding 11 moves to the same column in the next
            // row.
            const std::uint32_t a = z * (kCells + 1) + x;
            shape.QuadFace(a, a + 1, a + kCells + 2, a + kCells + 1);
        }
    return Finish(shape, "Plane", 0.3f, 1.0f);
}

MeshPtr MakeQuad()
{
    Shape shape;
    const glm::vec3 n{0, 0, -1};
    shape.QuadFace(shape.Vertex({-0.5f, -0.5f, 0}, n, {0, 0}), shape.Vertex({0.5f, -0.5f, 0}, n, {1, 0}),
                   shape.Vertex({0.5f, 0.5f, 0}, n, {1, 1}), shape.Vertex({-0.5f, 0.5f, 0}, n, {0, 1}));
    return Finish(shape, "Quad", 0.5f, 1.0f);
}

// The jaw factor rises from 0.85 at the chin through 0.925 halfway up to 1 at the middle, so the
// outline has no step there.
MeshPtr MakeHead()
{
    Shape shape;
    std::vector<glm::vec2> points = SphereProfile(0.15f, 10);
    // A narrower jaw and a fuller crown read as a head rather than a ball.
    for (glm::vec2& point : points)
        point.y *= point.x < 0.0f ? 0.85f + 0.15f * (1.0f + point.x / 0.15f) : 1.0f;
    // Height is scaled only after the jaw is shaped, because that formula divides by the original
    // radius of 0.15.
    for (glm::vec2& point : points)
        point.x *= 1.1f;
    Lathe(shape, Smooth(points));
    return Finish(shape, "Humanoid/Head", 0.8f, 1.0f, {1.0f, 1.0f, 0.95f});
}

// The profile starts and ends at radius 0, which closes it without caps. Squeezing Z to 0.7 makes
// the chest about 0.42 wide and 0.29 deep at its fullest.
MeshPtr MakeBody()
{
    Shape shape;
    Lathe(shape, Smooth({{-0.28f, 0.0f}, {-0.27f, 0.12f}, {-0.22f, 0.16f}, {-0.05f, 0.17f}, {0.12f, 0.2f}, {0.22f, 0.21f},
                         {0.27f, 0.15f}, {0.29f, 0.0f}}));
    return Finish(shape, "Humanoid/Body", 0.9f, 0.35f, {1.0f, 1.0f, 0.7f});
}

MeshPtr MakePelvis()
{
    Shape shape;
    Lathe(shape, Smooth(Pill(-0.11f, 0.11f, 0.1f, 0.06f)));
    // This stretch and the one in Finish multiply, leaving Z at 1.25 × 0.75 = 0.9375 and X at 1.7.
    Stretch(shape.mesh, {1.7f, 1.0f, 1.25f});
    return Finish(shape, "Humanoid/Pelvis", 0.8f, 0.4f, {1.0f, 1.0f, 0.75f});
}

MeshPtr MakeArm()
{
    Shape shape;
    Lathe(shape, Smooth(Pill(-0.16f, 0.16f, 0.05f, 0.058f)));
    return Finish(shape, "Humanoid/Arm", 1.0f, 0.3f);
}

MeshPtr MakeForeArm()
{
    Shape shape;
    std::vector<glm::vec2> points = Pill(-0.15f, 0.15f, 0.062f, 0.05f);
    // The fist: a wider knob at the lower end.
    for (glm::vec2& point : points)
        if (point.x < -0.06f)
            point.y = std::max(point.y, 0.062f * std::sqrt(std::max(0.0f, 1.0f - std::pow((point.x + 0.088f) / 0.062f, 2.0f))));
    Lathe(shape, Smooth(points));
    return Finish(shape, "Humanoid/ForeArm", 1.0f, 0.3f);
}

// Runs from the narrow lower end to the widest ring, radius 0.09, near the top. The rings between
// let the swell curve along the leg, strongest at height 0.
MeshPtr MakeLeg()
{
    Shape shape;
    Lathe(shape, Smooth({{-0.43f, 0.0f}, {-0.425f, 0.05f}, {-0.39f, 0.065f}, {-0.2f, 0.06f}, {0.0f, 0.07f}, {0.2f, 0.085f},
                         {0.36f, 0.09f}, {0.415f, 0.06f}, {0.43f, 0.0f}}));
    return Finish(shape, "Humanoid/Leg", 1.0f, 0.3f);
}

// The table is filled on the first call and holds functions rather than meshes, so listing keys
// builds no geometry. A new primitive becomes reachable by adding its entry here.
const std::map<std::string, std::function<MeshPtr()>>& Makers()
{
    static const std::map<std::string, std::function<MeshPtr()>> makers = {
        {"Box", MakeBox},
        {"Sphere", MakeSphere},
        {"Capsule", MakeCapsule},
        {"Cylinder", MakeCylinder},
        {"Cone", MakeCone},
        {"Plane", MakePlane},
        {"Quad", MakeQuad},
        {"Humanoid/Head", MakeHead},
        {"Humanoid/Body", MakeBody},
        {"Humanoid/Pelvis", MakePelvis},
        {"Humanoid/Arm", MakeArm},
        {"Humanoid/ForeArm", MakeForeArm},
        {"Humanoid/Leg", MakeLeg},
        {"Prop/Piggy", MakePiggy},
        {"Prop/Boat", MakeBoat},
    };
    return makers;
}

}

MeshPtr Primitives::Find(const std::string& key)
{
    // Built once per process: the shapes never change, every renderer shares them.
    static std::map<std::string, MeshPtr> built;
    if (auto found = built.find(key); found != built.end())
        return found->second;
    // Keys must match exactly, including prefixes such as Humanoid/. An unknown key returns before
    // the cache is touched, so no null entry is stored.
    auto maker = Makers().find(key);
    if (maker == Makers().end())
        return nullptr;
    return built[key] = maker->second();
}

// The named shortcuts go through Find, so they return the same shared mesh as a lookup by key.
MeshPtr Primitives::Box() { return Find("Box"); }
MeshPtr Primitives::Sphere() { return Find("Sphere"); }
MeshPtr Primitives::Capsule() { return Find("Capsule"); }
MeshPtr Primitives::Cylinder() { return Find("Cylinder"); }
MeshPtr Primitives::Cone() { return Find("Cone"); }
MeshPtr Primitives::Plane() { return Find("Plane"); }
MeshPtr Primitives::Quad() { return Find("Quad"); }

// The map is ordered, so the keys come out sorted whatever their order in the table.
std::vector<std::string> Primitives::Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, maker] : Makers())
        keys.push_back(key);
    return keys;
}

// Joins the sorted keys into one line, starting "Box, Capsule, Cone"; the separator is left out
// before the first name.
std::string Primitives::KnownNames()
{
    std::string names;
    for (const std::string& key : Keys())
        names += (names.empty() ? "" : ", ") + key;
    return names;
}

}
