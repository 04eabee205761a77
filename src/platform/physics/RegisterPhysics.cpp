/*
 * Makes the physics component types known to the registry and gives an engine its PhysicsWorld.
 */
#include "platform/physics/RegisterPhysics.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/Registry.h"

namespace engine {

void RegisterPhysics(Registry& registry)
{
    // The names come without values, so their order has to match the ForceMode enumerators.
    registry.Enum<ForceMode>({"Force", "Acceleration", "Impulse", "VelocityChange"});
    Rigidbody::Register(registry);
    // Collider goes ahead of the shapes, since SphereCollider names it as its base.
    Collider::Register(registry);
    BoxCollider::Register(registry);
    SphereCollider::Register(registry);
    CapsuleCollider::Register(registry);
    MeshCollider::Register(registry);
    Joint::Register(registry);
}

void InstallPhysics(Engine& engine) { engine.AddSystem(std::make_unique<PhysicsWorld>(engine)); }

}
