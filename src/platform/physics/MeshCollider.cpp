/*
 * Turns a triangle mesh into a Bullet shape, either a convex hull or a triangle tree over copied,
 * scaled data.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/physics/PhysicsInternals.h"
#include "platform/reflect/Registry.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices)
{
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // Drops an incomplete last triangle: 8 indices become 8 / 3 * 3 = 6.
    indices_.resize(indices_.size() / 3 * 3);
    // Key holds only the Convex flag, so new vertices would go unnoticed without this call.
    Refresh();
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(const glm::vec3& scale, bool convexOnly) const
{
    if (vertices_.empty())
        return nullptr;
    auto shape = std::make_unique<ColliderShape>();
    if (Convex || convexOnly || indices_.empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const glm::vec3& vertex : vertices_)
            hull->addPoint(ToBt(vertex * scale), false);
        // The points were added without updating the bounds, which are worked out once here.
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        shape->Shape = std::move(hull);
        return shape;
    }
    for (const glm::vec3& vertex : vertices_) {
        const glm::vec3 scaled = vertex * scale;
        shape->Vertices.insert(shape->Vertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    // An index past the last vertex is turned into 0, so Bullet does not read outside the vertex
    // array.
    for (std::uint32_t index : indices_)
        shape->Indices.push_back(index < vertices_.size() ? static_cast<int>(index) : 0);
    // Bullet keeps these pointers and copies nothing, so the arrays live in the ColliderShape and
    // must not grow after this.
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(shape->Indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(shape->Indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(vertices_.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(shape->Vertices.data());
    mesh.m_vertexStride = 3 * sizeof(float);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    shape->Mesh = std::make_unique<btTriangleIndexVertexArray>();
    shape->Mesh->addIndexedMesh(mesh, PHY_INTEGER);
    shape->Shape = std::make_unique<btBvhTriangleMeshShape>(shape->Mesh.get(), true);
    return shape;
}

void MeshCollider::Register(Registry& registry)
{
    registry.Component<MeshCollider>("MeshCollider")
        .Inherits<Collider>()
        .Field("Convex", &MeshCollider::Convex);
}

}
