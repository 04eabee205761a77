#pragma once
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

class PhysicsWorld;
class Registry;
class Rigidbody;
struct ColliderShape;
struct PhysicsBody;

// Base of the collision shapes: a solid part of a body, or a trigger volume when IsTrigger is set.
// A collider belongs to the nearest enabled Rigidbody on its object or a parent; without one it is static.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger = false;

    Rigidbody* AttachedRigidbody() const;
    // Rebuilds the shape after its size fields or its object's scale changed at run time.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    // Builds the collision shape in the collider's own frame, scaled; dynamic hosts need convex shapes.
    virtual std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool convexOnly) const = 0;
    // Offset of the shape's frame from the collider's object, before scaling.
    virtual glm::vec3 ShapeCenter() const { return glm::vec3(0.0f); }
    // The fields the shape is built from; a change rebuilds it before the next step or query.
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey Key() const = 0;

    // The shared fields, which each shape inherits.
    static void Register(Registry& registry);

protected:
    Collider();

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* host_ = nullptr;
    std::unique_ptr<ColliderShape> shape_;
    ShapeKey builtKey_{};
    bool builtTrigger_ = false;
    glm::vec3 builtScale_{1.0f};
    // Transform revision the scale was last checked at.
    std::uint64_t scaleRevision_ = ~std::uint64_t{0};
    int layer_ = 0;
};

}
