#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class PhysicsWorld;
class Registry;
class Rigidbody;
struct PhysicsJoint;

enum class JointType { Fixed, Hinge, ConeTwist };

// Ties the Rigidbody on its object to ConnectedBody (or to its place in the world when unset), holding
// the pose they have when the joint is made. Angles in degrees. Disabling the joint releases the bodies.
class Joint : public Component {
public:
    ~Joint() override;

    JointType Type = JointType::Fixed;
    Ref<Rigidbody> ConnectedBody;
    // Where the bodies are joined, in this object's frame.
    glm::vec3 Anchor{0.0f};
    // Hinge axis, or the twist axis of a cone-twist joint, in this object's frame.
    glm::vec3 Axis{1.0f, 0.0f, 0.0f};
    bool UseLimits = false;
    float LowLimit = -45.0f;
    float HighLimit = 45.0f;
    float SwingLimit1 = 30.0f;
    float SwingLimit2 = 30.0f;
    float TwistLimit = 20.0f;
    bool EnableCollision = false;
    // Force beyond which the joint breaks and disables itself; 0 never breaks.
    float BreakForce = 0.0f;

    bool IsConnected() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    static void Register(Registry& registry);

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;

    PhysicsWorld* world_ = nullptr;
    PhysicsJoint* joint_ = nullptr;
};

}
