#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/reflect/Codec.h"

namespace engine {

// Per-vertex offsets of one named shape; weight 100 moves every vertex by its full delta.
struct BlendShape {
    std::string Name;
    std::vector<glm::vec3> DeltaPositions;
    std::vector<glm::vec3> DeltaNormals;
};

struct Bounds {
    glm::vec3 Min{0.0f};
    glm::vec3 Max{0.0f};
    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return Max - Min; }
};

// Triangle geometry on the CPU: positions, normals, UVs, indices and blend shapes.
// Shared between renderers; the renderer uploads it once per Version.
class Mesh {
public:
    std::string Name;
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> UVs;
    std::vector<std::uint32_t> Indices;
    std::vector<BlendShape> BlendShapes;

    int VertexCount() const { return static_cast<int>(Positions.size()); }
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    int BlendShapeCount() const { return static_cast<int>(BlendShapes.size()); }
    int FindBlendShape(const std::string& name) const;

    // Positions and normals with every shape applied at its weight (0..100, more swells further).
    void Deform(std::span<const float> weights, std::vector<glm::vec3>& positions, std::vector<glm::vec3>& normals) const;
    // Cached box of the undeformed mesh.
    const Bounds& LocalBounds() const;
    // A box that holds the mesh with every shape at this weight or less, so culling never clips
    // a swollen part.
    Bounds SwollenBounds(float maxWeight) const;

    // Flips triangles whose winding disagrees with their vertex normals (front faces wind counter-clockwise).
    void FixWinding();
    // Changes whenever the geometry is edited through MarkChanged; a fresh mesh has a unique one.
    std::uint64_t Version() const { return version_; }
    void MarkChanged();

private:
    void RefreshBounds() const;

    std::uint64_t version_ = NextVersion();
    mutable std::uint64_t boundsVersion_ = 0;
    mutable Bounds bounds_;
    mutable Bounds deltaBounds_;
    static std::uint64_t NextVersion();
};

using MeshPtr = std::shared_ptr<const Mesh>;

// Templates name meshes by their library key ("Sphere", "Humanoid/Head").
template <>
struct Codec<MeshPtr> {
    static bool Read(const nlohmann::json& v, MeshPtr& out, ReadContext& c);
    static nlohmann::json Write(const MeshPtr& v, WriteContext& c);
};

}
