#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

class Registry;

// A triangle mesh (baked or procedural), in the object's frame. On a rigid body, or with Convex set,
// its convex hull is used, as moving bodies need convex shapes.
class MeshCollider : public Collider {
public:
    bool Convex = false;

    // Three indices per triangle; the collider rebuilds its shape when already in the world.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool convexOnly) const override;
    ShapeKey Key() const override { return {Convex ? 1.0f : 0.0f}; }

    static void Register(Registry& registry);

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}
