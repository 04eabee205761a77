#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace engine {

class PhysicsWorld;
class Registry;
struct PhysicsBody;

// How a force call changes a body: over the step (mass-dependent or not), or at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move or turn about (combine with |).
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

// A simulated body made of the colliders on its object and its children. Dynamic bodies move their
// object after every physics step; kinematic bodies follow their object and push dynamic ones.
// Field changes take effect at the next physics call or step.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float Mass = 1.0f;
    bool IsKinematic = false;
    bool UseGravity = true;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    int Constraints = kFreezeNone;
    // Swept tests for small fast bodies (darts) so they do not tunnel through thin colliders.
    bool ContinuousCollision = false;

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Placement of the body as the simulation sees it.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // Moves the body (and its object) at once, keeping its velocity.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    void WakeUp();
    void Sleep();
    bool IsSleeping() const;
    bool InWorld() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    static void Register(Registry& registry);

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;

    // Applies changed fields to the simulation; returns false when the body is not in a world.
    bool Sync() const;

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
};

}
