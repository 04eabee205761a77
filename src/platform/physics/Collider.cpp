/*
 * Passes a collider's enabling, disabling and refreshing on to the physics world. The world sets
 * world_ in Attach and clears it in Detach, so Refresh and OnDisable do nothing for a collider
 * that is not attached.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsInternals.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Registry.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::AttachedRigidbody() const { return host_ ? host_->Owner : nullptr; }

void Collider::OnEnable()
{
    if (PhysicsWorld* world = GetEngine().GetSystem<PhysicsWorld>())
        world->Attach(*this);
}

void Collider::OnDisable()
{
    if (world_)
        world_->Detach(*this);
}

void Collider::Refresh()
{
    if (world_)
        world_->Rebuild(*this);
}

void Collider::Register(Registry& registry)
{
    registry.Component<Collider>("Collider").Field("IsTrigger", &Collider::IsTrigger);
}

}
