#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/Collision.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;
struct PhysicsWorldImpl;

// The Bullet world of one engine: stepped once per physics step on the fixed 0.02 s, single-threaded.
// Syncs transforms both ways, raises contact and trigger hooks inside the step, answers queries.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    static PhysicsWorld* Current();

    void FixedStep() override;

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // Whether colliders on these two layers touch; by default every layer touches every layer,
    // and content/layers.json may list pairs that do not ("ignore", see that file).
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    // Reads the "collisionMatrix" of a layers document; problems go to the log, the rest still applies.
    void LoadCollisionMatrix(const nlohmann::json& document);
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool IsIgnoring(const Collider& a, const Collider& b) const;

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                 RaycastHit& hit, bool hitTriggers);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       LayerMask mask, bool hitTriggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, bool hitTriggers);

    // Counts, for tests and the debug overlay.
    int BodyCount() const;
    int JointCount() const;

    // Called by the physics components.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Rebuild(Collider& collider);
    void Attach(Rigidbody& body);
    void Detach(Rigidbody& body);
    void Attach(Joint& joint);
    void Detach(Joint& joint);
    PhysicsWorldImpl& Internals() { return *impl_; }

private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}
