/*
 * Computes blend-shape deformation and bounding boxes for triangle meshes, corrects triangle
 * winding, and reads and writes mesh references by name. The bounds cache is tied to the version
 * number, so code that edits the public geometry arrays must call MarkChanged before asking for
 * bounds again. Deform works on copies and leaves the mesh as it was.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>

#include <glm/geometric.hpp>

#include "platform/render/Primitives.h"

namespace engine {

std::uint64_t Mesh::NextVersion()
{
    // One counter serves all meshes, so two meshes do not share a version. It hands out 1 first,
    // which leaves 0 free to mean "nothing cached yet".
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void Mesh::MarkChanged() { version_ = NextVersion(); }

int Mesh::FindBlendShape(const std::string& name) const
{
    for (std::size_t i = 0; i < BlendShapes.size(); ++i)
        if (BlendShapes[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

void Mesh::Deform(std::span<const float> weights, std::vector<glm::vec3>& positions, std::vector<glm::vec3>& normals) const
{
    positions = Positions;
    normals = Normals;
    // Surplus weights without a shape, and shapes without a weight, are ignored.
    const std::size_t shapes = std::min(weights.size(), BlendShapes.size());
    bool bentNormals = false;
    for (std::size_t s = 0; s < shapes; ++s) {
        // Weight 50 adds half of each delta and weight 150 one and a half times.
        const float weight = weights[s] / 100.0f;
        if (weight == 0.0f)
            continue;
        const BlendShape& shape = BlendShapes[s];
        const std::size_t count = std::min(positions.size(), shape.DeltaPositions.size());
        for (std::size_t i = 0; i < count; ++i)
            positions[i] += shape.DeltaPositions[i] * weight;
        const std::size_t normalCount = std::min(normals.size(), shape.DeltaNormals.size());
        for (std::size_t i = 0; i < normalCount; ++i)
            normals[i] += shape.DeltaNormals[i] * weight;
        bentNormals = bentNormals || normalCount > 0;
    }
    // Without normal deltas the stored normals are returned exactly as they are, not rescaled.
    if (!bentNormals)
        return;
    for (glm::vec3& normal : normals) {
        const float length = glm::length(normal);
        // Deltas can cancel a normal out; dividing by a length near zero would give infinities or
        // NaN.
        if (length > 1e-6f)
            normal /= length;
    }
}

void Mesh::RefreshBounds() const
{
    if (boundsVersion_ == version_)
        return;
    boundsVersion_ = version_;
    bounds_ = {};
    // The delta box starts at zero and only grows, so Min stays at or below zero and Max at or
    // above it. Swelling therefore cannot shrink the box.
    deltaBounds_ = {};
    if (!Positions.empty())
        bounds_ = {Positions.front(), Positions.front()};
    for (const glm::vec3& point : Positions) {
        bounds_.Min = glm::min(bounds_.Min, point);
        bounds_.Max = glm::max(bounds_.Max, point);
    }
    for (const BlendShape& shape : BlendShapes)
        for (const glm::vec3& delta : shape.DeltaPositions) {
            deltaBounds_.Min = glm::min(deltaBounds_.Min, delta);
            deltaBounds_.Max = glm::max(deltaBounds_.Max, delta);
        }
}

const Bounds& Mesh::LocalBounds() const
{
    RefreshBounds();
    return bounds_;
}

Bounds Mesh::SwollenBounds(float maxWeight) const
{
    RefreshBounds();
    // Several shapes may push the same vertex the same way, so the largest single delta is scaled
    // by the shape count. With maxWeight 150 and two shapes, t is 1.5 * 2 = 3.
    const float t = std::max(0.0f, maxWeight) / 100.0f * static_cast<float>(std::max<std::size_t>(1, BlendShapes.size()));
    return {bounds_.Min + deltaBounds_.Min * t, bounds_.Max + deltaBounds_.Max * t};
}

void Mesh::FixWinding()
{
    for (std::size_t t = 0; t + 2 < Indices.size(); t += 3) {
        const glm::vec3& a = Positions[Indices[t]];
        const glm::vec3& b = Positions[Indices[t + 1]];
        const glm::vec3& c = Positions[Indices[t + 2]];
        // Only the sign of the dot product matters below, so the sum needs no normalising.
        const glm::vec3 normal = Normals[Indices[t]] + Normals[Indices[t + 1]] + Normals[Indices[t + 2]];
        // With +X right, +Y up and +Z forward, a counter-clockwise face seen from outside has its
        // edge cross product pointing inwards.
        if (glm::dot(glm::cross(b - a, c - a), normal) > 0.0f)
            std::swap(Indices[t + 1], Indices[t + 2]);
    }
    MarkChanged();
}

bool Codec<MeshPtr>::Read(const nlohmann::json& v, MeshPtr& out, ReadContext& c)
{
    // Cleared first, so a failed read leaves null and not the previous mesh.
    out = nullptr;
    if (v.is_null())
        return true;
    if (!v.is_string())
        return c.Fail("expected a mesh name");
    out = Primitives::Find(v.get<std::string>());
    if (!out)
        return c.Fail("no mesh '" + v.get<std::string>() + "' (known: " + Primitives::KnownNames() + ")");
    return true;
}

nlohmann::json Codec<MeshPtr>::Write(const MeshPtr& v, WriteContext&)
{
    // A mesh the library cannot find by name is written as null, since Read would reject that
    // name.
    if (!v || !Primitives::Find(v->Name))
        return nullptr;
    return v->Name;
}

}
