/*
 * Forwards velocity, force and placement calls from the component to its Bullet body. OnEnable
 * hands the component to the engine's PhysicsWorld; world_ and body_ are only read here and are
 * assigned by the world, a friend of the class. Access to the Bullet body goes through Sync first,
 * which applies changed fields and tells whether there is a body. Without one, velocity and force
 * calls do nothing, and the getters return zero or the object's own transform.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsInternals.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Registry.h"

namespace engine {

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable()
{
    if (PhysicsWorld* world = GetEngine().GetSystem<PhysicsWorld>())
        world->Attach(*this);
}

void Rigidbody::OnDisable()
{
    if (world_)
        world_->Detach(*this);
}

bool Rigidbody::Sync() const
{
    // Both pointers are checked because callers dereference body_->Rigid as soon as this returns
    // true.
    if (!body_ || !body_->Rigid)
        return false;
    world_->Internals().ApplySettings(*body_);
    return true;
}

glm::vec3 Rigidbody::Velocity() const { return Sync() ? ToGlm(body_->Rigid->getLinearVelocity()) : glm::vec3(0.0f); }

void Rigidbody::SetVelocity(const glm::vec3& velocity)
{
    if (!Sync() || IsKinematic)
        return;
    body_->Rigid->setLinearVelocity(ToBt(velocity));
    // Setting a velocity does not wake a Bullet body, and a sleeping one is not moved, so it is
    // activated here.
    body_->Rigid->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const { return Sync() ? ToGlm(body_->Rigid->getAngularVelocity()) : glm::vec3(0.0f); }

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond)
{
    if (!Sync() || IsKinematic)
        return;
    body_->Rigid->setAngularVelocity(ToBt(radiansPerSecond));
    body_->Rigid->activate(true);
}

namespace {

// Force and acceleration act over the coming step; impulses and velocity changes at once.
btVector3 Scaled(const btRigidBody& body, const glm::vec3& amount, ForceMode mode)
{
    // Bullet divides by the mass, so multiplying by it first cancels that: acceleration 10 on mass
    // 2 becomes force 20, which again gives 10. An inverse mass of zero means immovable and yields
    // 0 instead of a division by zero.
    const btScalar mass = body.getInvMass() > 0 ? 1.0f / body.getInvMass() : 0.0f;
    const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return ToBt(amount) * (perMass ? mass : 1.0f);
}

bool AtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode)
{
    if (!Sync() || IsKinematic)
        return;
    btRigidBody& rigid = *body_->Rigid;
    if (AtOnce(mode))
        rigid.applyCentralImpulse(Scaled(rigid, force, mode));
    else
        rigid.applyCentralForce(Scaled(rigid, force, mode));
    rigid.activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode)
{
    if (!Sync() || IsKinematic)
        return;
    btRigidBody& rigid = *body_->Rigid;
    // Bullet takes the point as an offset from the centre of mass, in world axes.
    const btVector3 arm = ToBt(worldPoint) - rigid.getCenterOfMassPosition();
    if (AtOnce(mode))
        rigid.applyImpulse(Scaled(rigid, force, mode), arm);
    else
        rigid.applyForce(Scaled(rigid, force, mode), arm);
    rigid.activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode)
{
    if (!Sync() || IsKinematic)
        return;
    btRigidBody& rigid = *body_->Rigid;
    const bool perInertia = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    btVector3 amount = ToBt(torque);
    // Multiplying by the world inertia tensor cancels the inverse tensor Bullet applies, as Scaled
    // does with the mass.
    if (perInertia)
        amount = rigid.getInvInertiaTensorWorld().inverse() * amount;
    if (AtOnce(mode))
        rigid.applyTorqueImpulse(amount);
    else
        rigid.applyTorque(amount);
    rigid.activate(true);
}

glm::vec3 Rigidbody::Position() const
{
    return Sync() ? ToGlm(body_->Rigid->getWorldTransform().getOrigin()) : GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const
{
    return Sync() ? ToGlm(body_->Rigid->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

void Rigidbody::MovePosition(const glm::vec3& position)
{
    // The object moves first because the body is then placed from it. A kinematic body follows its
    // object anyway.
    GetTransform().SetPosition(position);
    if (Sync() && !IsKinematic)
        world_->Internals().PlaceFromObject(*body_);
}

void Rigidbody::MoveRotation(const glm::quat& rotation)
{
    GetTransform().SetRotation(rotation);
    if (Sync() && !IsKinematic)
        world_->Internals().PlaceFromObject(*body_);
}

void Rigidbody::WakeUp()
{
    if (Sync())
        body_->Rigid->activate(true);
}

void Rigidbody::Sleep()
{
    if (!Sync() || IsKinematic)
        return;
    // Changing the activation state leaves the velocities alone, so without clearing them the body
    // would resume its old motion on waking.
    body_->Rigid->setLinearVelocity(btVector3(0, 0, 0));
    body_->Rigid->setAngularVelocity(btVector3(0, 0, 0));
    body_->Rigid->setActivationState(ISLAND_SLEEPING);
}

// Also false for a body outside the world, so "not sleeping" alone does not mean simulated;
// Ragdoll::AnyBoneAwake checks InWorld as well.
bool Rigidbody::IsSleeping() const { return Sync() && !body_->Rigid->isActive(); }

void Rigidbody::Register(Registry& registry)
{
    registry.Component<Rigidbody>("Rigidbody")
        .Field("Mass", &Rigidbody::Mass)
        .Field("IsKinematic", &Rigidbody::IsKinematic)
        .Field("UseGravity", &Rigidbody::UseGravity)
        .Field("Drag", &Rigidbody::Drag)
        .Field("AngularDrag", &Rigidbody::AngularDrag)
        .Field("Constraints", &Rigidbody::Constraints)
        .Field("ContinuousCollision", &Rigidbody::ContinuousCollision)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep);
}

}
