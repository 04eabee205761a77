/*
 * Hands a joint to the physics world when it is enabled and takes it back when it is disabled; the
 * world makes the constraint itself at a later step.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Registry.h"

namespace engine {

Joint::~Joint() = default;

void Joint::OnEnable()
{
    if (PhysicsWorld* world = GetEngine().GetSystem<PhysicsWorld>())
        world->Attach(*this);
}

void Joint::OnDisable()
{
    if (world_)
        world_->Detach(*this);
}

void Joint::Register(Registry& registry)
{
    // The names stand in the order of the enumerators of JointType, so both lists have to change
    // together.
    registry.Enum<JointType>({"Fixed", "Hinge", "ConeTwist"});
    registry.Component<Joint>("Joint")
        .Field("Type", &Joint::Type)
        .Field("ConnectedBody", &Joint::ConnectedBody)
        .Field("Anchor", &Joint::Anchor)
        .Field("Axis", &Joint::Axis)
        .Field("UseLimits", &Joint::UseLimits)
        .Field("LowLimit", &Joint::LowLimit)
        .Field("HighLimit", &Joint::HighLimit)
        .Field("SwingLimit1", &Joint::SwingLimit1)
        .Field("SwingLimit2", &Joint::SwingLimit2)
        .Field("TwistLimit", &Joint::TwistLimit)
        .Field("EnableCollision", &Joint::EnableCollision)
        .Field("BreakForce", &Joint::BreakForce);
}

}
