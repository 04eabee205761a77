/*
 * Simulates the components' bodies with Bullet and turns the results back into transforms and
 * contact hooks. Attaching components makes bodies, shapes and waiting joints; FixedStep then
 * carries changed fields and moved objects into Bullet, steps, writes poses back and compares the
 * contacts with those of the step before. Bullet objects point back to their PhysicsBody and
 * shapes to their Collider, which is how filters, contacts and queries find the components. Filter
 * bits are set when a body enters the world, so a layer change takes it out and puts it in again.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsInternals.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// Manifold points closer than this count as touching (Bullet keeps points a little before contact).
constexpr btScalar kTouchSlop = 0.005f;
// Rays "without" a maximum distance still need an end point.
constexpr float kLongestRay = 100000.0f;
// Length of a step in seconds. It also turns moves into velocities and break forces into impulses,
// so those follow when it changes.
constexpr float kStep = 0.02f;

// CreateObject stores the PhysicsBody in the user pointer. An object without one, such as the
// probe of OverlapSphere, gives null, so callers test the result.
PhysicsBody* BodyOf(const btCollisionObject* object)
{
    return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

btTransform PoseOf(const GameObject& object)
{
    const Transform& transform = object.GetTransform();
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

// Counts the ancestors: 0 for a root object, 2 for a grandchild.
int DepthOf(const GameObject& object)
{
    int depth = 0;
    for (const Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        ++depth;
    return depth;
}

// Positions less than 0.0001 apart count as equal, as the squared distance is compared with 1e-8.
// The absolute value of the dot product is taken because q and -q are the same rotation.
bool SamePlacement(const glm::vec3& p, const glm::quat& q, const glm::vec3& p2, const glm::quat& q2)
{
    const glm::vec3 d = p - p2;
    return glm::dot(d, d) < 1e-8f && std::abs(glm::dot(q, q2)) > 1.0f - 1e-6f;
}

// Bullet asks this before it keeps a broadphase pair. Two objects with a PhysicsBody follow
// PairAllowed; otherwise the plain test of groups and masks applies.
class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const PhysicsWorldImpl& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override
    {
        const PhysicsBody* first = BodyOf(static_cast<btCollisionObject*>(a->m_clientObject));
        const PhysicsBody* second = BodyOf(static_cast<btCollisionObject*>(b->m_clientObject));
        if (!first || !second)
            return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && (b->m_collisionFilterGroup & a->m_collisionFilterMask);
        return world_.PairAllowed(*first, *second);
    }

private:
    const PhysicsWorldImpl& world_;
};

// The smaller id comes first, so the ids 7 and 3 give (3, 7) whichever way round the colliders are
// passed.
std::pair<std::uint64_t, std::uint64_t> PairKey(const Collider& a, const Collider& b)
{
    return std::minmax(a.InstanceId(), b.InstanceId());
}

// Calls a hook on every live component of an object that is not on its way out.
template <class Fn>
void CallHooks(GameObject& object, Fn&& hook)
{
    if (object.IsDestroyed())
        return;
    const auto& components = object.Components();
    // Walked by index, with the size read again each time, since a hook may add components and
    // make the vector reallocate.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsActiveAndEnabled())
            hook(*component);
    }
}

}

// ---- world ----

PhysicsWorldImpl::PhysicsWorldImpl(Engine& engine)
    : Owner(engine),
      Configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      Dispatcher(std::make_unique<btCollisionDispatcher>(Configuration.get())),
      Broadphase(std::make_unique<btDbvtBroadphase>()),
      Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      World(std::make_unique<btDiscreteDynamicsWorld>(Dispatcher.get(), Broadphase.get(), Solver.get(), Configuration.get()))
{
    World->setGravity(btVector3(0, -9.81f, 0));
    // Bounds of bodies that sleep or stand still are not recomputed every step: whatever moves them
    // (PlaceFromObject, the step itself for awake bodies) updates them, and a waiting crowd of resting
    // enemies would otherwise cost as much here as a fighting one.
    World->setForceUpdateAllAabbs(false);
    Filter = std::make_unique<LayerFilter>(*this);
    World->getPairCache()->setOverlapFilterCallback(Filter.get());
    // These callbacks are globals of Bullet, shared by all worlds in the process, so the function
    // is static and finds its world through the collider.
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
    // Everything collides until a matrix is loaded; loading then only clears bits.
    std::fill(std::begin(Matrix), std::end(Matrix), kAllLayers);
}

// Constraints go before the bodies they refer to, and both leave while the Bullet world still
// exists. Clearing the back pointers lets a Collider::OnDisable that comes later find no world and
// do nothing.
PhysicsWorldImpl::~PhysicsWorldImpl()
{
    for (auto& joint : Joints)
        World->removeConstraint(joint->Constraint.get());
    Joints.clear();
    for (auto& body : Bodies) {
        RemoveFromWorld(*body);
        for (Collider* collider : body->Colliders) {
            collider->host_ = nullptr;
            collider->world_ = nullptr;
        }
        // A trigger body can name the same Rigidbody as its Owner, so only the body that the
        // Rigidbody itself points to clears the link.
        if (body->Owner && body->Owner->body_ == body.get()) {
            body->Owner->body_ = nullptr;
            body->Owner->world_ = nullptr;
        }
    }
    Bodies.clear();
}

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<PhysicsWorldImpl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current()
{
    return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
}

glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(impl_->World->getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity)
{
    impl_->World->setGravity(ToBt(gravity));
    // Bullet passes new world gravity on to active bodies only, so sleeping ones are given it
    // here. Bodies with gravity switched off keep their zero.
    for (auto& body : impl_->Bodies)
        if (body->Rigid && body->BodyKind == PhysicsBody::Kind::Dynamic && body->AppliedGravity)
            body->Rigid->setGravity(ToBt(gravity));
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(impl_->Bodies.size()); }
int PhysicsWorld::JointCount() const { return static_cast<int>(impl_->Joints.size()); }

// ---- layers ----

bool PhysicsWorld::LayersCollide(int a, int b) const
{
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
        return false;
    return (impl_->Matrix[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide)
{
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
        return;
    // Both rows are written to keep the matrix symmetric: CollidersAllowed reads only the row of
    // its first collider, so the answer must not depend on the order.
    const auto set = [collide](LayerMask& row, int bit) { row = collide ? (row | (1u << bit)) : (row & ~(1u << bit)); };
    set(impl_->Matrix[a], b);
    set(impl_->Matrix[b], a);
    // Each body holds a union of its rows from when it entered the world, so it has to enter again
    // to see the change.
    for (auto& body : impl_->Bodies)
        impl_->RefreshFilter(*body);
}

// Takes the listed pairs out of the matrix as it stands and never sets a bit, so a second call
// adds to the first. An entry that cannot be read is logged and skipped while the others still
// count.
void PhysicsWorld::LoadCollisionMatrix(const nlohmann::json& document)
{
    // Set before the checks, so that after this call, even with a document that has no matrix,
    // EnsureMatrix does not read the layers document.
    impl_->MatrixLoaded = true;
    if (!document.is_object() || !document.contains("collisionMatrix"))
        return;
    const nlohmann::json& matrix = document["collisionMatrix"];
    const nlohmann::json names = document.value("layers", nlohmann::json::object());
    const LayerTable& table = impl_->Owner.Layers();
    // Gives a layer number, 32 for the wildcard or -1 for a name that is not found. The document's
    // own names come before the engine's table.
    const auto layerOf = [&names, &table](const nlohmann::json& name) -> int {
        if (name.is_number_integer())
            return name.get<int>() >= 0 && name.get<int>() < 32 ? name.get<int>() : -1;
        if (!name.is_string())
            return -1;
        if (name.get<std::string>() == "*")
            return 32;
        const auto found = names.find(name.get<std::string>());
        if (found != names.end() && found->is_number_integer())
            return found->get<int>();
        return table.Find(name.get<std::string>()).value_or(-1);
    };
    if (!matrix.is_object() || !matrix.contains("ignore") || !matrix["ignore"].is_array()) {
        Log::Error("layers.json: /collisionMatrix: expected {\"ignore\": [[layer, layer], ...]}");
        return;
    }
    const nlohmann::json& ignore = matrix["ignore"];
    for (std::size_t i = 0; i < ignore.size(); ++i) {
        const nlohmann::json& pair = ignore[i];
        const int a = pair.is_array() && pair.size() == 2 ? layerOf(pair[0]) : -1;
        const int b = pair.is_array() && pair.size() == 2 ? layerOf(pair[1]) : -1;
        if (a < 0 || b < 0 || a > 32 || b > 32) {
            Log::Error("layers.json: /collisionMatrix/ignore/" + std::to_string(i) + ": expected two known layer names or \"*\"");
            continue;
        }
        // The wildcard opens to 0 to 31, a plain layer to itself alone. A pair of 3 and "*" clears
        // the whole of row 3 and bit 3 of every row.
        for (int x = (a == 32 ? 0 : a); x <= (a == 32 ? 31 : a); ++x)
            for (int y = (b == 32 ? 0 : b); y <= (b == 32 ? 31 : b); ++y) {
                impl_->Matrix[x] &= ~(1u << y);
                impl_->Matrix[y] &= ~(1u << x);
            }
    }
    for (auto& body : impl_->Bodies)
        impl_->RefreshFilter(*body);
}

void PhysicsWorldImpl::EnsureMatrix()
{
    if (MatrixLoaded)
        return;
    // Raised before reading, so a missing or faulty document is tried once and not again at each
    // step.
    MatrixLoaded = true;
    auto* assets = Owner.GetSystem<AssetDatabase>();
    if (!assets)
        return;
    std::vector<ContentError> errors;
    std::shared_ptr<const nlohmann::json> document = assets->ReadJson("layers", errors);
    for (const ContentError& error : errors)
        Log::Error(error.ToString() + " (every layer collides with every layer)");
    if (document && PhysicsWorld::Current())
        PhysicsWorld::Current()->LoadCollisionMatrix(*document);
}

// Decides for whole bodies. Group and Collides are unions over all colliders of a body, so for
// compounds this may let through a pair whose children CollidersAllowed then refuses one by one.
bool PhysicsWorldImpl::PairAllowed(const PhysicsBody& a, const PhysicsBody& b) const
{
    if (!(a.Group & b.Collides) || !(b.Group & a.Collides))
        return false;
    // Parts of one Rigidbody, its triggers included, do not touch each other. The null test
    // matters, or all bodies without a Rigidbody would count as one.
    if (a.Owner && a.Owner == b.Owner)
        return false;
    const bool dynamic = a.BodyKind == PhysicsBody::Kind::Dynamic || b.BodyKind == PhysicsBody::Kind::Dynamic;
    const bool trigger = a.BodyKind == PhysicsBody::Kind::Trigger || b.BodyKind == PhysicsBody::Kind::Trigger;
    // Without a dynamic body, only a trigger with a Rigidbody on either side is let through: a
    // kinematic body meets a static trigger, but not a static wall.
    if (!dynamic && !(trigger && (a.HasRigidbody || b.HasRigidbody)))
        return false;
    // One ignored collider pair must not part bodies with several colliders; for those the child
    // filter decides.
    if (Ignored.empty() || a.Colliders.size() != 1 || b.Colliders.size() != 1)
        return true;
    return !Ignored.contains(PairKey(*a.Colliders[0], *b.Colliders[0]));
}

// Compound children hold their collider in the shape's user pointer; filtering is per collider pair.
bool PhysicsWorldImpl::ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b)
{
    const auto* first = static_cast<const Collider*>(a->getUserPointer());
    const auto* second = static_cast<const Collider*>(b->getUserPointer());
    // A shape without a collider, such as the sphere of OverlapSphere, is let through, so the
    // layer matrix does not hide colliders from that query.
    if (!first || !second || !first->world_)
        return true;
    return first->world_->Internals().CollidersAllowed(*first, *second);
}

// layer_ is clamped to 0 to 31 when it is set, which keeps both the row index and the shift in
// range.
bool PhysicsWorldImpl::CollidersAllowed(const Collider& a, const Collider& b) const
{
    if (!((Matrix[a.layer_] >> b.layer_) & 1u))
        return false;
    return Ignored.empty() || !Ignored.contains(PairKey(a, b));
}

// The pair is kept by instance id, so it can be set before either collider has a body. For bodies
// already in the world the cached pair must be dealt with too, as Bullet does not ask the filter
// again about a pair it holds.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    PhysicsWorldImpl& world = *impl_;
    if (ignore)
        world.Ignored.insert(PairKey(a, b));
    else
        world.Ignored.erase(PairKey(a, b));
    PhysicsBody* first = a.host_;
    PhysicsBody* second = b.host_;
    if (!first || !second || first == second || !first->InWorld || !second->InWorld)
        return;
    // Entering the world again makes Bullet look for overlaps anew, which brings back a pair that
    // was refused before.
    if (!ignore) {
        world.RefreshFilter(*first);
        return;
    }
    btBroadphaseProxy* proxyA = first->Bullet->getBroadphaseHandle();
    btBroadphaseProxy* proxyB = second->Bullet->getBroadphaseHandle();
    btOverlappingPairCache* cache = world.World->getPairCache();
    // Single shapes are refused by the pair filter once the pair is gone; compounds keep the pair
    // and drop the cached contacts so the child filter is asked again.
    if (first->Colliders.size() == 1 && second->Colliders.size() == 1)
        cache->removeOverlappingPair(proxyA, proxyB, world.Dispatcher.get());
    else if (btBroadphasePair* pair = cache->findPair(proxyA, proxyB))
        cache->cleanOverlappingPair(*pair, world.Dispatcher.get());
}

bool PhysicsWorld::IsIgnoring(const Collider& a, const Collider& b) const { return impl_->Ignored.contains(PairKey(a, b)); }

// ---- bodies ----

PhysicsBody& PhysicsWorldImpl::NewBody(PhysicsBody::Kind kind, GameObject& object, Rigidbody* owner)
{
    // Only the record is made here; RebuildShape adds the Bullet object. The records are held by
    // pointer, so the returned reference stays good when the vector grows.
    auto body = std::make_unique<PhysicsBody>();
    body->BodyKind = kind;
    body->Object = &object;
    body->Owner = owner;
    body->HasRigidbody = owner != nullptr;
    body->Depth = DepthOf(object);
    Bodies.push_back(std::move(body));
    if (kind == PhysicsBody::Kind::Dynamic)
        MovingDirty = true;
    return *Bodies.back();
}

// Works out the filter bits from the colliders' current layers. Colliders on layers 2 and 5 give a
// Group of 4 | 32 = 36, and Collides joins rows 2 and 5 of the matrix.
void PhysicsWorldImpl::AddToWorld(PhysicsBody& body)
{
    if (body.InWorld || !body.Bullet)
        return;
    body.Group = 0;
    body.Collides = 0;
    for (Collider* collider : body.Colliders) {
        collider->layer_ = std::clamp(collider->Object().Layer(), 0, 31);
        body.Group |= 1u << collider->layer_;
        body.Collides |= Matrix[collider->layer_];
    }
    if (body.Colliders.empty()) {
        // A body without colliders still falls, touching nothing.
        body.Group = 0;
        body.Collides = 0;
    }
    const int group = static_cast<int>(body.Group);
    const int mask = static_cast<int>(body.Collides);
    if (body.Rigid)
        World->addRigidBody(body.Rigid, group, mask);
    else
        World->addCollisionObject(body.Bullet.get(), group, mask);
    body.InWorld = true;
    // Entering the world can hand a body the world's gravity, so a body that does not use it is
    // set back to zero afterwards.
    if (body.Rigid && body.BodyKind == PhysicsBody::Kind::Dynamic && !body.AppliedGravity)
        body.Rigid->setGravity(btVector3(0, 0, 0));
    // A kinematic body is moved by its object and not by forces, so it is kept awake for Bullet to
    // follow its moves.
    if (body.BodyKind == PhysicsBody::Kind::Kinematic)
        body.Rigid->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorldImpl::RemoveFromWorld(PhysicsBody& body)
{
    if (!body.InWorld)
        return;
    if (body.Rigid)
        World->removeRigidBody(body.Rigid);
    else
        World->removeCollisionObject(body.Bullet.get());
    body.InWorld = false;
}

// Bullet fixes group and mask on entry and drops the cached pairs on removal, so going out and in
// makes it ask the filter again.
void PhysicsWorldImpl::RefreshFilter(PhysicsBody& body)
{
    if (!body.InWorld)
        return;
    RemoveFromWorld(body);
    AddToWorld(body);
}

// The joints go first, as their constraints refer to the Bullet body; they are left waiting.
// Erasing from Bodies frees the record, so the reference is dead when this returns.
void PhysicsWorldImpl::DestroyBody(PhysicsBody& body)
{
    DisconnectBodyJoints(body);
    RemoveFromWorld(body);
    std::erase(Moving, &body);
    std::erase_if(Bodies, [&body](const std::unique_ptr<PhysicsBody>& each) { return each.get() == &body; });
}

// Fits the body's colliders together and swaps the result in while the body is out of the world.
// Each collider must have its shape_ by now, which AttachToHost sees to. A Bullet object that
// already exists keeps its pose; the object's pose is only used to make a new one.
void PhysicsWorldImpl::RebuildShape(PhysicsBody& body)
{
    RemoveFromWorld(body);
    const btTransform pose = PoseOf(*body.Object);
    // Turns world frames into frames of the body: with the body at (10, 0, 0) and a shape at (10,
    // 1, 0), both unrotated, the frame's origin is (0, 1, 0).
    const btTransform inverse = pose.inverse();
    body.Frames.clear();
    for (Collider* collider : body.Colliders) {
        const Transform& transform = collider->GetTransform();
        const btTransform world(ToBt(transform.Rotation()), ToBt(transform.TransformPoint(collider->ShapeCenter())));
        body.Frames.push_back(inverse * world);
    }
    // Bullet lets go of the old compound below, so it lives until the end of this call.
    std::unique_ptr<btCompoundShape> old = std::move(body.Compound);
    btCollisionShape* shape = nullptr;
    // A lone collider in the same frame as the body is used directly. A body without colliders
    // takes the other branch and gets an empty compound, since it needs a shape of some kind.
    const bool single = body.Colliders.size() == 1 && body.Frames[0].getOrigin().length2() < 1e-12f &&
                        std::abs(body.Frames[0].getRotation().getW()) > 1.0f - 1e-6f;
    if (single) {
        shape = body.Colliders[0]->shape_->Shape.get();
    } else {
        body.Compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.Colliders.size()));
        for (std::size_t i = 0; i < body.Colliders.size(); ++i)
            body.Compound->addChildShape(body.Frames[i], body.Colliders[i]->shape_->Shape.get());
        body.Compound->recalculateLocalAabb();
        shape = body.Compound.get();
    }
    if (body.Bullet)
        body.Bullet->setCollisionShape(shape);
    else
        CreateObject(body, shape, pose);
    // Makes the settings look changed, because the inertia and the swept sphere depend on the
    // shape and must be worked out again.
    body.AppliedMass = -1.0f;
    ApplySettings(body);
    AddToWorld(body);
}

void PhysicsWorldImpl::CreateObject(PhysicsBody& body, btCollisionShape* shape, const btTransform& pose)
{
    if (body.BodyKind == PhysicsBody::Kind::Dynamic || body.BodyKind == PhysicsBody::Kind::Kinematic) {
        // The mass only has to be above zero here, as zero would mark the body static.
        // ApplySettings puts in the real one.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape);
        auto rigid = std::make_unique<btRigidBody>(info);
        body.Rigid = rigid.get();
        body.Bullet = std::move(rigid);
    } else {
        body.Bullet = std::make_unique<btCollisionObject>();
        body.Bullet->setCollisionShape(shape);
        // A trigger reports contacts without pushing, and is marked kinematic rather than static
        // because it follows its object.
        const int flags = body.BodyKind == PhysicsBody::Kind::Trigger
                              ? btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT
                              : btCollisionObject::CF_STATIC_OBJECT;
        body.Bullet->setCollisionFlags(body.Bullet->getCollisionFlags() | flags);
        body.Bullet->setActivationState(DISABLE_DEACTIVATION);
    }
    // BodyOf reads this back. It relies on the PhysicsBody keeping its address for as long as the
    // Bullet object lives.
    body.Bullet->setUserPointer(&body);
    body.Bullet->setWorldTransform(pose);
    body.Bullet->setInterpolationWorldTransform(pose);
    // Takes the present placement as known, so the first PlaceFromObject sees no move unless the
    // object has moved since.
    body.SyncedPosition = body.Object->GetTransform().Position();
    body.SyncedRotation = body.Object->GetTransform().Rotation();
}

void PhysicsWorldImpl::ApplySettings(PhysicsBody& body)
{
    Rigidbody* owner = body.Owner;
    if (!body.Rigid || !owner)
        return;
    const PhysicsBody::Kind kind = owner->IsKinematic ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic;
    const bool massChanged = body.AppliedMass != owner->Mass || kind != body.BodyKind;
    const bool changed = massChanged || body.AppliedGravity != owner->UseGravity || body.AppliedDrag != owner->Drag ||
                         body.AppliedAngularDrag != owner->AngularDrag || body.AppliedConstraints != owner->Constraints ||
                         body.AppliedContinuous != owner->ContinuousCollision;
    if (!changed)
        return;
    const bool wasInWorld = body.InWorld;
    // A switch between kinematic and dynamic is made outside the world, and the body enters again
    // at the end, when its flags and mass are those of the new kind.
    const bool kindChanged = kind != body.BodyKind;
    if (kindChanged)
        RemoveFromWorld(body);
    body.BodyKind = kind;
    btRigidBody& rigid = *body.Rigid;
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kind == PhysicsBody::Kind::Kinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.updateInertiaTensor();
        // A zero mass marks the body static in Bullet; kinematic bodies must not be.
        rigid.setCollisionFlags((flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(flags);
        // Bullet takes a mass of zero for an immovable body, so a Mass of 0 becomes 0.0001.
        const btScalar mass = std::max(owner->Mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        // An empty compound has no extent to derive inertia from, so each axis gets a tenth of the
        // mass: 0.2 for a mass of 2.
        if (body.Colliders.empty())
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else
            rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.updateInertiaTensor();
        // This state is left over from being kinematic; with it the body would never fall asleep.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION)
            rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
    // The flag keeps Bullet from giving the body the world's gravity later, on entry or when that
    // gravity changes.
    const int gravityFlags = rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    rigid.setFlags(owner->UseGravity ? gravityFlags : gravityFlags | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(owner->UseGravity ? World->getGravity() : btVector3(0, 0, 0));
    // Per-second drag as Bullet's per-second damping fraction.
    rigid.setDamping(1.0f - std::exp(-std::max(owner->Drag, 0.0f)), 1.0f - std::exp(-std::max(owner->AngularDrag, 0.0f)));
    // A factor of 0 cancels forces and impulses along or about that world axis.
    const int c = owner->Constraints;
    rigid.setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
    rigid.setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
    if (owner->ContinuousCollision) {
        btVector3 low, high;
        rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = high - low;
        // The sweep begins when a step moves the body by more than half its smallest side. A box
        // of 1 by 0.2 by 1 gives a threshold of 0.1 and a sphere radius of 0.08. The lower bound
        // keeps the threshold above zero for flat shapes.
        const btScalar smallest = std::max(std::min({extent.x(), extent.y(), extent.z()}), 0.01f);
        rigid.setCcdMotionThreshold(smallest * 0.5f);
        rigid.setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        // Zero switches the sweep off in Bullet.
        rigid.setCcdMotionThreshold(0.0f);
    }
    body.AppliedMass = owner->Mass;
    body.AppliedGravity = owner->UseGravity;
    body.AppliedDrag = owner->Drag;
    body.AppliedAngularDrag = owner->AngularDrag;
    body.AppliedConstraints = owner->Constraints;
    body.AppliedContinuous = owner->ContinuousCollision;
    if (kindChanged) {
        MovingDirty = true;
        if (wasInWorld)
            AddToWorld(body);
    }
}

// Climbs from the collider's own object to the root, so the nearest Rigidbody with a body_ wins.
// One that is not attached has no body_ and is passed over.
PhysicsBody* PhysicsWorldImpl::HostFor(Collider& collider) const
{
    for (Transform* at = &collider.GetTransform(); at; at = at->Parent())
        for (Rigidbody* rigidbody : at->Owner().GetComponents<Rigidbody>())
            if (rigidbody->body_)
                return rigidbody->body_;
    return nullptr;
}

void PhysicsWorldImpl::AttachToHost(Collider& collider, PhysicsBody* host)
{
    collider.layer_ = std::clamp(collider.Object().Layer(), 0, 31);
    // A mirrored object builds the same shape as an unmirrored one: a scale of (-2, 1, 1) is used
    // as (2, 1, 1).
    const glm::vec3 scale = glm::abs(collider.GetTransform().LossyScale());
    // These values describe what the shape is about to be built from; RefreshChangedShapes
    // compares the live ones with them.
    collider.builtKey_ = collider.Key();
    collider.builtTrigger_ = collider.IsTrigger;
    collider.builtScale_ = scale;
    // Any host asks for a convex shape, a kinematic one too, so the shape still serves when
    // IsKinematic is switched off.
    collider.shape_ = collider.BuildShape(scale, host != nullptr);
    // Without a shape, as for a mesh without vertices, the collider stays attached but has no
    // host. A later Refresh tries again.
    if (!collider.shape_ || !collider.shape_->Shape)
        return;
    // The way back from a Bullet shape to its collider, used by ColliderOf and by the child
    // filter.
    collider.shape_->Shape->setUserPointer(&collider);
    // A trigger gets its own body even under a host, but is told the host's Rigidbody, which
    // PairAllowed needs.
    if (collider.IsTrigger || !host) {
        PhysicsBody& own = NewBody(collider.IsTrigger ? PhysicsBody::Kind::Trigger : PhysicsBody::Kind::Static,
                                   collider.Object(), host ? host->Owner : nullptr);
        own.Colliders.push_back(&collider);
        collider.host_ = &own;
        RebuildShape(own);
        return;
    }
    host->Colliders.push_back(&collider);
    collider.host_ = host;
    RebuildShape(*host);
}

// A static or trigger body exists for this one collider and goes with it, while a Rigidbody's body
// is rebuilt from those that remain. The shape is freed last, once no body in the world uses it.
void PhysicsWorldImpl::DetachFromHost(Collider& collider)
{
    PhysicsBody* host = collider.host_;
    collider.host_ = nullptr;
    // Previous holds plain pointers, so pairs with this collider must go. They raise no exit, and
    // if the collider is attached again and still touches, the next step reports an enter.
    std::erase_if(Previous, [&collider](const ContactPair& pair) { return pair.A == &collider || pair.B == &collider; });
    if (host) {
        std::erase(host->Colliders, &collider);
        if (host->BodyKind == PhysicsBody::Kind::Static || host->BodyKind == PhysicsBody::Kind::Trigger)
            DestroyBody(*host);
        else
            RebuildShape(*host);
    }
    collider.shape_.reset();
}

void PhysicsWorld::Attach(Collider& collider)
{
    if (collider.world_)
        return;
    collider.world_ = this;
    impl_->AttachToHost(collider, impl_->HostFor(collider));
}

// Looks for the host again and builds a new shape. Unlike Detach it leaves the ignored pairs
// alone, so they last through a rebuild.
void PhysicsWorld::Rebuild(Collider& collider)
{
    if (collider.world_ != this)
        return;
    impl_->DetachFromHost(collider);
    impl_->AttachToHost(collider, impl_->HostFor(collider));
}

void PhysicsWorld::Detach(Collider& collider)
{
    if (collider.world_ != this)
        return;
    impl_->DetachFromHost(collider);
    collider.world_ = nullptr;
    // Ignored pairs end with the attachment; after the collider is enabled again they have to be
    // set anew.
    std::erase_if(impl_->Ignored, [&collider](const std::pair<std::uint64_t, std::uint64_t>& pair) {
        return pair.first == collider.InstanceId() || pair.second == collider.InstanceId();
    });
}

// Colliders on the body's object and below it that now belong to it move over from where they were.
void PhysicsWorldImpl::ClaimColliders(PhysicsBody& body)
{
    for (Collider* collider : body.Object->GetComponentsInChildren<Collider>(false)) {
        // Colliders under an inner Rigidbody find that one first and so stay with it.
        if (collider->world_ == nullptr || HostFor(*collider) != &body)
            continue;
        // A trigger keeps its body and shape and only changes owner. The pair filter depends on
        // the owner, so the body enters the world again.
        if (collider->IsTrigger) {
            if (collider->host_) {
                collider->host_->Owner = body.Owner;
                collider->host_->HasRigidbody = true;
                RefreshFilter(*collider->host_);
            }
            continue;
        }
        if (collider->host_ == &body)
            continue;
        // The shape is built anew rather than moved over, since under a host it may have to be
        // convex.
        DetachFromHost(*collider);
        AttachToHost(*collider, &body);
    }
}

// The body's colliders fall back to an outer body, or become static, unless they are going too.
void PhysicsWorldImpl::ReleaseColliders(PhysicsBody& body)
{
    // The list is copied and emptied first, as the colliders are given to other bodies further
    // down.
    std::vector<Collider*> solid = body.Colliders;
    body.Colliders.clear();
    for (Collider* collider : solid) {
        collider->host_ = nullptr;
        std::erase_if(Previous, [collider](const ContactPair& pair) { return pair.A == collider || pair.B == collider; });
    }
    for (auto& other : Bodies)
        if (other->BodyKind == PhysicsBody::Kind::Trigger && other->Owner == body.Owner && other.get() != &body) {
            other->Owner = nullptr;
            other->HasRigidbody = false;
            RefreshFilter(*other);
        }
    Rigidbody* owner = body.Owner;
    // With body_ cleared, HostFor passes over this Rigidbody and finds an outer one. The pointer
    // is put back at the end, and Detach then clears it for good.
    body.Owner->body_ = nullptr;
    for (Collider* collider : solid) {
        // The body must be out of the world by now, which Detach sees to, because its Bullet shape
        // still refers to this one.
        collider->shape_.reset();
        // A collider that is leaving as well gets no new body. Its host_ stays null, which
        // DetachFromHost allows for.
        if (collider->Object().IsDestroyed() || !collider->IsActiveAndEnabled())
            continue;
        AttachToHost(*collider, HostFor(*collider));
    }
    owner->body_ = &body;
}

void PhysicsWorld::Attach(Rigidbody& rigidbody)
{
    if (rigidbody.world_)
        return;
    rigidbody.world_ = this;
    PhysicsWorldImpl& world = *impl_;
    PhysicsBody& body = world.NewBody(rigidbody.IsKinematic ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic,
                                      rigidbody.Object(), &rigidbody);
    // Must be set before ClaimColliders, whose search goes by body_. The body starts with an empty
    // shape and is rebuilt for each solid collider it takes over.
    rigidbody.body_ = &body;
    world.RebuildShape(body);
    world.ClaimColliders(body);
}

void PhysicsWorld::Detach(Rigidbody& rigidbody)
{
    if (rigidbody.world_ != this || !rigidbody.body_)
        return;
    // The order counts: joints are undone while both bodies exist, the body leaves the world
    // before its shapes are freed, and DestroyBody comes last because it frees the record.
    PhysicsBody& body = *rigidbody.body_;
    impl_->DisconnectBodyJoints(body);
    impl_->RemoveFromWorld(body);
    impl_->ReleaseColliders(body);
    rigidbody.body_ = nullptr;
    rigidbody.world_ = nullptr;
    impl_->DestroyBody(body);
}

// ---- joints ----

namespace {

// Gives a frame at the anchor whose jointAxis points along axis; a zero axis means no rotation.
// Nearly opposite directions have no single shortest arc, so they take a half turn about Y, which
// reverses both X and Z, the two joint axes in use.
btTransform FrameAlong(const glm::vec3& anchor, const glm::vec3& axis, const btVector3& jointAxis)
{
    btVector3 direction = ToBt(axis);
    if (direction.length2() < 1e-12f)
        direction = jointAxis;
    direction.normalize();
    btQuaternion rotation = direction.dot(jointAxis) < -0.9999f ? btQuaternion(btVector3(0, 1, 0), SIMD_PI)
                                                                 : shortestArcQuat(jointAxis, direction);
    return btTransform(rotation, ToBt(anchor));
}

float Radians(float degrees) { return degrees * SIMD_PI / 180.0f; }

}

// Makes the constraint once the bodies at both ends exist, and otherwise queues the joint for the
// next step. It is taken off the queue first, so it is never listed twice by this call.
void PhysicsWorldImpl::TryConnect(Joint& joint)
{
    std::erase(PendingJoints, &joint);
    auto* own = joint.GetComponent<Rigidbody>();
    Rigidbody* other = joint.ConnectedBody.Get();
    // Tells a reference whose target is gone from one that was never set. The first drops the
    // joint from the queue; the second ties it to the world.
    const bool connectedGone = joint.ConnectedBody.TokenOf() && !other;
    if (connectedGone)
        return;
    if (!own || !own->body_ || !own->body_->Rigid || (other && (!other->body_ || !other->body_->Rigid))) {
        PendingJoints.push_back(&joint);
        return;
    }
    PhysicsBody& a = *own->body_;
    btRigidBody& rigidA = *a.Rigid;
    // Bullet's shared fixed body stands at the origin without rotation, so the second frame is
    // then in world space.
    btRigidBody& rigidB = other ? *other->body_->Rigid : btTypedConstraint::getFixedBody();
    // The anchor goes through world space because the object's frame may be scaled, while a Bullet
    // body's frame is not.
    const glm::vec3 worldAnchor = joint.GetTransform().TransformPoint(joint.Anchor);
    const glm::vec3 localAnchor = ToGlm(rigidA.getWorldTransform().inverse() * ToBt(worldAnchor));
    const glm::vec3 localAxis = ToGlm(quatRotate(rigidA.getWorldTransform().getRotation().inverse(),
                                                 ToBt(joint.GetTransform().TransformDirection(joint.Axis))));
    // Bullet's hinge turns about the Z axis of its frame, and its cone-twist joint twists about X.
    const btVector3 jointAxis = joint.Type == JointType::Hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
    const btTransform frameA = FrameAlong(localAnchor, localAxis, jointAxis);
    // The same place in the world as frameA, seen from the second body, so the joint starts at
    // rest in the bodies' present pose.
    const btTransform frameB = rigidB.getWorldTransform().inverse() * rigidA.getWorldTransform() * frameA;
    std::unique_ptr<btTypedConstraint> constraint;
    switch (joint.Type) {
    case JointType::Fixed:
        constraint = std::make_unique<btFixedConstraint>(rigidA, rigidB, frameA, frameB);
        break;
    case JointType::Hinge: {
        auto hinge = std::make_unique<btHingeConstraint>(rigidA, rigidB, frameA, frameB);
        if (joint.UseLimits)
            hinge->setLimit(Radians(joint.LowLimit), Radians(joint.HighLimit));
        constraint = std::move(hinge);
        break;
    }
    case JointType::ConeTwist: {
        auto cone = std::make_unique<btConeTwistConstraint>(rigidA, rigidB, frameA, frameB);
        cone->setLimit(Radians(joint.SwingLimit1), Radians(joint.SwingLimit2), Radians(joint.TwistLimit));
        constraint = std::move(cone);
        break;
    }
    }
    // Bullet compares the impulse of one step, which is force times time: a BreakForce of 500
    // becomes 500 * 0.02 = 10.
    if (joint.BreakForce > 0.0f)
        constraint->setBreakingImpulseThreshold(joint.BreakForce * kStep);
    // Bullet's flag switches collision between the joined bodies off, hence the negation.
    World->addConstraint(constraint.get(), !joint.EnableCollision);
    auto record = std::make_unique<PhysicsJoint>();
    record->Owner = &joint;
    record->BodyA = &a;
    record->BodyB = other ? other->body_ : nullptr;
    record->Constraint = std::move(constraint);
    // Both bodies list the joint, so whichever leaves first can undo it.
    a.Joints.push_back(&joint);
    if (record->BodyB)
        record->BodyB->Joints.push_back(&joint);
    joint.joint_ = record.get();
    Joints.push_back(std::move(record));
}

void PhysicsWorldImpl::Disconnect(Joint& joint)
{
    std::erase(PendingJoints, &joint);
    PhysicsJoint* record = joint.joint_;
    if (!record)
        return;
    World->removeConstraint(record->Constraint.get());
    std::erase(record->BodyA->Joints, &joint);
    if (record->BodyB)
        std::erase(record->BodyB->Joints, &joint);
    // A body that slept while the joint held it would otherwise stay hanging in place.
    if (record->BodyA->Rigid)
        record->BodyA->Rigid->activate(true);
    if (record->BodyB && record->BodyB->Rigid)
        record->BodyB->Rigid->activate(true);
    joint.joint_ = nullptr;
    std::erase_if(Joints, [record](const std::unique_ptr<PhysicsJoint>& each) { return each.get() == record; });
}

// Works on a copy, since Disconnect erases from the body's list. The joints go back to waiting and
// connect again if the body returns.
void PhysicsWorldImpl::DisconnectBodyJoints(PhysicsBody& body)
{
    std::vector<Joint*> joints = body.Joints;
    for (Joint* joint : joints) {
        Disconnect(*joint);
        PendingJoints.push_back(joint);
    }
}

// Bullet disables a constraint whose impulse passed its threshold. The joints are gathered first,
// because disabling a component can lead to Disconnect, which erases from Joints.
void PhysicsWorldImpl::CheckBrokenJoints()
{
    std::vector<Joint*> broken;
    for (auto& record : Joints)
        if (!record->Constraint->isEnabled())
            broken.push_back(record->Owner);
    for (Joint* joint : broken)
        joint->SetEnabled(false);
}

// Joints connect at the next step, once their fields are set and both bodies exist.
void PhysicsWorld::Attach(Joint& joint)
{
    if (joint.world_)
        return;
    joint.world_ = this;
    impl_->PendingJoints.push_back(&joint);
}

void PhysicsWorld::Detach(Joint& joint)
{
    if (joint.world_ != this)
        return;
    impl_->Disconnect(joint);
    joint.world_ = nullptr;
}

// ---- the step ----

void PhysicsWorldImpl::PlaceFromObject(PhysicsBody& body)
{
    // Carries a move made on the object into Bullet and sets the velocity that contact hooks
    // report.
    const Transform& transform = body.Object->GetTransform();
    const std::uint64_t revision = transform.Revision();
    if (revision == body.SyncedRevision) {
        body.StepVelocity = btVector3(0, 0, 0);
        return;
    }
    body.SyncedRevision = revision;
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    // The revision can also change without a real move, as when AfterStep writes back the solver's
    // pose, so the placement is compared too.
    const bool moved = !SamePlacement(position, rotation, body.SyncedPosition, body.SyncedRotation);
    // A move of 0.1 within one step counts as 0.1 / 0.02 = 5 units per second.
    body.StepVelocity = moved ? ToBt((position - body.SyncedPosition) / kStep) : btVector3(0, 0, 0);
    if (!moved)
        return;
    const btTransform pose(ToBt(rotation), ToBt(position));
    body.Bullet->setWorldTransform(pose);
    // Moving a dynamic body by hand is a jump: it wakes up and keeps the solver's velocity instead
    // of taking one from the distance.
    if (body.BodyKind == PhysicsBody::Kind::Dynamic) {
        body.Bullet->setInterpolationWorldTransform(pose);
        body.Bullet->activate(true);
        body.StepVelocity = body.Rigid->getLinearVelocity();
    } else if (body.BodyKind != PhysicsBody::Kind::Kinematic) {
        // Kinematic bodies take their velocity from the move; the others jump.
        body.Bullet->setInterpolationWorldTransform(pose);
    }
    if (body.InWorld)
        World->updateSingleAabb(body.Bullet.get());
    body.SyncedPosition = position;
    body.SyncedRotation = rotation;
}

namespace {

// Rereads the lossy scale only when the collider's transform changed since the last look.
bool ScaleChanged(Collider& collider, std::uint64_t& checkedAt, const glm::vec3& built)
{
    const std::uint64_t revision = collider.GetTransform().Revision();
    if (revision == checkedAt)
        return false;
    checkedAt = revision;
    return glm::abs(collider.GetTransform().LossyScale()) != built;
}

}

// Runs before steps and queries, so both see fields and scales set since the last one. Changed
// colliders are gathered first, as Refresh can create and destroy bodies while Bodies is being
// walked.
void PhysicsWorldImpl::RefreshChangedShapes()
{
    std::vector<Collider*> changed;
    for (auto& body : Bodies)
        for (Collider* collider : body->Colliders)
            if (collider->Key() != collider->builtKey_ || collider->IsTrigger != collider->builtTrigger_ ||
                ScaleChanged(*collider, collider->scaleRevision_, collider->builtScale_))
                changed.push_back(collider);
    for (Collider* collider : changed)
        collider->Refresh();
}

void PhysicsWorldImpl::BeforeStep()
{
    // The matrix comes first because bodies copy from it when they enter the world. Shapes follow
    // before the loop, since rebuilding them can change Bodies.
    EnsureMatrix();
    RefreshChangedShapes();
    for (auto& owned : Bodies) {
        PhysicsBody& body = *owned;
        // One collider on a new layer is enough, as the body reads the layers of all its colliders
        // on entering again.
        for (Collider* collider : body.Colliders)
            if (collider->Object().Layer() != collider->layer_) {
                RefreshFilter(body);
                break;
            }
        ApplySettings(body);
        PlaceFromObject(body);
        // Taken before the solver runs, when the body still has the speed it came in with.
        if (body.BodyKind == PhysicsBody::Kind::Dynamic)
            body.StepVelocity = body.Rigid->getLinearVelocity();
    }
    // After the settings, so joints see which bodies are kinematic.
    if (!PendingJoints.empty()) {
        // Copied because TryConnect erases from the queue and adds to it.
        std::vector<Joint*> pending = PendingJoints;
        for (Joint* joint : pending)
            TryConnect(*joint);
    }
    if (MovingDirty) {
        MovingDirty = false;
        Moving.clear();
        for (auto& body : Bodies)
            if (body->BodyKind == PhysicsBody::Kind::Dynamic) {
                // Read again, since the object may have a different parent than when the body was
                // made.
                body->Depth = DepthOf(*body->Object);
                Moving.push_back(body.get());
            }
        std::stable_sort(Moving.begin(), Moving.end(), [](const PhysicsBody* a, const PhysicsBody* b) { return a->Depth < b->Depth; });
    }
}

// Writes the solver's poses into the objects. Moving a parent carries its children along, so
// parents go first and each child's own pose is set on top. The pose is noted as synced, so the
// next step does not take it for a move by game code.
void PhysicsWorldImpl::AfterStep()
{
    for (PhysicsBody* body : Moving) {
        if (!body->Rigid->isActive())
            continue;
        const btTransform& pose = body->Rigid->getWorldTransform();
        body->SyncedPosition = ToGlm(pose.getOrigin());
        body->SyncedRotation = ToGlm(pose.getRotation());
        body->Object->GetTransform().SetPositionAndRotation(body->SyncedPosition, body->SyncedRotation);
    }
}

// A shape with a user pointer names its collider directly; failing that, the index picks a child
// of the compound. Otherwise the first collider is the answer, which suits a body with one plain
// shape, where the index may be a triangle number.
Collider* PhysicsWorldImpl::ColliderOf(const PhysicsBody& body, const btCollisionShape* shape, int childIndex) const
{
    if (shape && shape->getUserPointer())
        return static_cast<Collider*>(shape->getUserPointer());
    if (body.Compound && body.Bullet->getCollisionShape() == body.Compound.get() && childIndex >= 0 &&
        childIndex < body.Compound->getNumChildShapes())
        return static_cast<Collider*>(body.Compound->getChildShape(childIndex)->getUserPointer());
    return body.Colliders.empty() ? nullptr : body.Colliders[0];
}

bool PhysicsWorldImpl::MayHearContacts(const PhysicsBody& body)
{
    if (body.Object->MayHearContacts())
        return true;
    return std::any_of(body.Colliders.begin(), body.Colliders.end(), [](const Collider* collider) { return collider->Object().MayHearContacts(); });
}

void PhysicsWorldImpl::CollectContacts()
{
    // Current ends up sorted by key with one entry per collider pair, as the merge in
    // DispatchContacts requires.
    Current.clear();
    const int manifolds = Dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = Dispatcher->getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        PhysicsBody* first = BodyOf(manifold->getBody0());
        PhysicsBody* second = BodyOf(manifold->getBody1());
        if (!count || !first || !second || !(MayHearContacts(*first) || MayHearContacts(*second)))
            continue;
        ContactPair pair;
        for (int p = 0; p < count; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Such a point is near but not touching. If no point passes, pair.A stays null and the
            // manifold is dropped below.
            if (point.getDistance() > kTouchSlop)
                continue;
            if (!pair.A) {
                pair.A = ColliderOf(*first, nullptr, point.m_index0);
                pair.B = ColliderOf(*second, nullptr, point.m_index1);
                pair.BodyA = first;
                pair.BodyB = second;
            }
            // A Bullet manifold holds at most four points, which is the size of Contacts.
            ContactPoint& contact = pair.Contacts[pair.Points++];
            contact.Point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.Normal = ToGlm(point.m_normalWorldOnB);
            contact.Separation = point.getDistance();
        }
        if (!pair.A || !pair.B)
            continue;
        // Ordering by id gives a pair the same key at each step, whichever way round Bullet lists
        // it. The normal points from B to A and so turns with the swap.
        if (pair.A->InstanceId() > pair.B->InstanceId()) {
            std::swap(pair.A, pair.B);
            std::swap(pair.BodyA, pair.BodyB);
            for (int p = 0; p < pair.Points; ++p)
                pair.Contacts[p].Normal = -pair.Contacts[p].Normal;
        }
        pair.KeyA = pair.A->InstanceId();
        pair.KeyB = pair.B->InstanceId();
        pair.Trigger = pair.A->IsTrigger || pair.B->IsTrigger;
        Current.push_back(pair);
    }
    std::sort(Current.begin(), Current.end());
    // One entry per collider pair, however many manifolds it took.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < Current.size(); ++i) {
        // Sorting has put equal keys side by side. Points are joined up to four: entries with 3
        // and 2 points leave one with 4.
        if (kept > 0 && Current[kept - 1].SameKey(Current[i])) {
            ContactPair& into = Current[kept - 1];
            for (int p = 0; p < Current[i].Points && into.Points < 4; ++p)
                into.Contacts[into.Points++] = Current[i].Contacts[p];
            continue;
        }
        Current[kept++] = Current[i];
    }
    Current.resize(kept);
}

namespace {

enum class ContactEvent { Enter, Stay, Exit };

}

// Describes the pair from one side. The stored normal points towards A, so it is reversed for B.
// Both colliders need a host_, which DispatchContacts checks before calling.
Collision PhysicsWorldImpl::CollisionFor(const ContactPair& pair, bool forA)
{
    Collision collision;
    Collider* other = forA ? pair.B : pair.A;
    // Taken from the colliders and not from the pair, because an exit pair is from an earlier step
    // and its bodies may be gone.
    const PhysicsBody* own = (forA ? pair.A : pair.B)->host_;
    const PhysicsBody* otherBody = other->host_;
    collision.Other = other;
    collision.OtherBody = other->AttachedRigidbody();
    collision.OtherObject = &other->Object();
    // With the other body at (3, 0, 0) and the receiver at (1, 0, 0), this is (2, 0, 0).
    collision.RelativeVelocity = ToGlm(otherBody->StepVelocity - own->StepVelocity);
    for (int p = 0; p < pair.Points; ++p) {
        ContactPoint contact = pair.Contacts[p];
        if (!forA)
            contact.Normal = -contact.Normal;
        collision.Contacts.push_back(contact);
    }
    return collision;
}

namespace {

// The objects that hear about a collider's contacts: its own, and its body's when that is another.
template <class Fn>
void ForReceivers(Collider& collider, Fn&& hook)
{
    GameObject& own = collider.Object();
    CallHooks(own, hook);
    // Asked after the first hooks, which may have detached the collider; the result is then null
    // and the body's object is not called.
    Rigidbody* body = collider.AttachedRigidbody();
    if (body && &body->Object() != &own)
        CallHooks(body->Object(), hook);
}

}

// Merges two sorted lists: a pair only in Previous has ended, one only in Current is new. With 1-2
// and 1-5 before and 1-5 and 3-4 now, the events are exit 1-2, stay 1-5 if it is a trigger pair,
// and enter 3-4.
void PhysicsWorldImpl::DispatchContacts()
{
    struct Event {
        ContactEvent Kind;
        ContactPair Pair;
    };
    std::vector<Event> events;
    std::size_t before = 0;
    std::size_t now = 0;
    while (before < Previous.size() || now < Current.size()) {
        if (now == Current.size() || (before < Previous.size() && Previous[before] < Current[now])) {
            events.push_back({ContactEvent::Exit, Previous[before++]});
        } else if (before == Previous.size() || Current[now] < Previous[before]) {
            events.push_back({ContactEvent::Enter, Current[now++]});
        } else {
            if (Current[now].Trigger)
                events.push_back({ContactEvent::Stay, Current[now]});
            ++before;
            ++now;
        }
    }
    // Done before any hook runs, since a hook that detaches a collider erases from Previous. The
    // events are copies, so that does not disturb the loop.
    Previous.swap(Current);
    Current.clear();
    for (const Event& event : events) {
        const ContactPair& pair = event.Pair;
        for (int side = 0; side < 2; ++side) {
            Collider* receiver = side == 0 ? pair.A : pair.B;
            Collider* other = side == 0 ? pair.B : pair.A;
            // Either may have left the world in an earlier hook; then it hears and tells nothing.
            if (!receiver->host_ || !other->host_)
                break;
            if (pair.Trigger) {
                ForReceivers(*receiver, [&](Component& component) {
                    // Asked before each component, as the hook of the one before may have removed
                    // the other collider.
                    if (!other->host_)
                        return;
                    if (event.Kind == ContactEvent::Enter)
                        component.OnTriggerEnter(*other);
                    else if (event.Kind == ContactEvent::Stay)
                        component.OnTriggerStay(*other);
                    else
                        component.OnTriggerExit(*other);
                });
                continue;
            }
            if (event.Kind == ContactEvent::Stay)
                continue;
            const Collision collision = PhysicsWorldImpl::CollisionFor(pair, side == 0);
            ForReceivers(*receiver, [&](Component& component) {
                if (!other->host_)
                    return;
                if (event.Kind == ContactEvent::Enter)
                    component.OnCollisionEnter(collision);
                else
                    component.OnCollisionExit(collision);
            });
        }
    }
}

// Runs one step in a fixed order. Poses are written back before the hooks, so those see the
// objects where the step left them, and broken joints come last.
void PhysicsWorld::FixedStep()
{
    PhysicsWorldImpl& world = *impl_;
    world.BeforeStep();
    // With 0 substeps Bullet advances by exactly the time given and keeps no remainder for the
    // next call.
    world.World->stepSimulation(kStep, 0, kStep);
    world.AfterStep();
    world.CollectContacts();
    world.DispatchContacts();
    world.CheckBrokenJoints();
}

// ---- queries ----

namespace {

bool ColliderPasses(const Collider* collider, LayerMask mask, bool hitTriggers)
{
    return collider && ((mask >> collider->Object().Layer()) & 1u) && (hitTriggers || !collider->IsTrigger);
}

// A coarse test on the whole body. One with colliders on layers 2 and 5 passes a mask of 4, and
// ColliderPasses later refuses a hit on its layer 5 collider.
bool BodyPasses(const btBroadphaseProxy* proxy, LayerMask mask, bool hitTriggers)
{
    const PhysicsBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return body && (body->Group & mask) && (hitTriggers || body->BodyKind != PhysicsBody::Kind::Trigger);
}

// Keeps the nearest hit or all of them. For the nearest, each accepted hit lowers
// m_closestHitFraction, so Bullet leaves out what lies farther; for all, the fraction is left
// unchanged.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const PhysicsWorldImpl& world, LayerMask mask, bool hitTriggers, bool all, const btVector3& from, const btVector3& to)
        : world_(world), mask_(mask), hitTriggers_(hitTriggers), all_(all), from_(from), to_(to) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return BodyPasses(proxy, mask_, hitTriggers_); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const PhysicsBody* body = BodyOf(result.m_collisionObject);
        // For a compound Bullet puts the child's index in this field; for a lone mesh it is a
        // triangle number, so it is only passed on when there is a compound.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = body ? world_.ColliderOf(*body, nullptr, body->Compound ? child : -1) : nullptr;
        // Returning the fraction unchanged lets the ray go on past a collider that does not count.
        if (!ColliderPasses(collider, mask_, hitTriggers_))
            return m_closestHitFraction;
        RaycastHit hit;
        hit.HitCollider = collider;
        hit.Body = collider->AttachedRigidbody();
        hit.Object = &collider->Object();
        hit.Point = ToGlm(from_.lerp(to_, result.m_hitFraction));
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hit.Normal = ToGlm(normal.normalized());
        // The fraction runs from 0 to 1 along the ray: 0.25 of a ray 40 units long is a distance
        // of 10.
        hit.Distance = result.m_hitFraction * (to_ - from_).length();
        if (all_) {
            Hits.push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        Hits.assign(1, hit);
        return result.m_hitFraction;
    }

    std::vector<RaycastHit> Hits;

private:
    const PhysicsWorldImpl& world_;
    LayerMask mask_;
    bool hitTriggers_;
    bool all_;
    btVector3 from_;
    btVector3 to_;
};

// Collects the colliders that the probe touches. Bullet reports single points, so a collider
// already in Found is not added again.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const PhysicsWorldImpl& world, const btCollisionObject& probe, LayerMask mask, bool hitTriggers)
        : world_(world), probe_(probe), mask_(mask), hitTriggers_(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return BodyPasses(proxy, mask_, hitTriggers_); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override
    {
        // The probe may be on either side of the reported pair, so it is recognised by its
        // address.
        const bool firstIsProbe = a->getCollisionObject() == &probe_;
        const btCollisionObjectWrapper* other = firstIsProbe ? b : a;
        const PhysicsBody* body = BodyOf(other->getCollisionObject());
        if (!body)
            return 0;
        Collider* collider = world_.ColliderOf(*body, other->getCollisionShape(), firstIsProbe ? indexB : indexA);
        if (!ColliderPasses(collider, mask_, hitTriggers_) || std::find(Found.begin(), Found.end(), collider) != Found.end())
            return 0;
        Found.push_back(collider);
        return 0;
    }

    std::vector<Collider*> Found;

private:
    const PhysicsWorldImpl& world_;
    const btCollisionObject& probe_;
    LayerMask mask_;
    bool hitTriggers_;
};

// Scales the direction to unit length, so the distance is in world units: from the origin,
// direction (0, 0, 2) with a maximum of 10 ends at (0, 0, 10). The negated comparisons also turn
// away NaN.
bool RayEnds(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, btVector3& from, btVector3& to)
{
    const float length = glm::length(direction);
    if (!(length > 1e-9f) || !(maxDistance > 0.0f))
        return false;
    const float distance = std::min(maxDistance, kLongestRay);
    from = ToBt(origin);
    to = ToBt(origin + direction / length * distance);
    return true;
}

}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                           RaycastHit& hit, bool hitTriggers)
{
    btVector3 from, to;
    if (!RayEnds(origin, direction, maxDistance, from, to))
        return false;
    impl_->RefreshChangedShapes();
    RayCollector collector(*impl_, mask, hitTriggers, false, from, to);
    impl_->World->rayTest(from, to, collector);
    if (collector.Hits.empty())
        return false;
    // Written only when something was hit; otherwise the caller's value is left as it was.
    hit = collector.Hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 LayerMask mask, bool hitTriggers)
{
    btVector3 from, to;
    if (!RayEnds(origin, direction, maxDistance, from, to))
        return {};
    impl_->RefreshChangedShapes();
    RayCollector collector(*impl_, mask, hitTriggers, true, from, to);
    impl_->World->rayTest(from, to, collector);
    // Hits at equal distance are ordered by instance id, so the result does not depend on the
    // order in which Bullet finds them.
    std::stable_sort(collector.Hits.begin(), collector.Hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.Distance != b.Distance ? a.Distance < b.Distance : a.HitCollider->InstanceId() < b.HitCollider->InstanceId();
    });
    return std::move(collector.Hits);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, bool hitTriggers)
{
    if (!(radius > 0.0f))
        return {};
    impl_->RefreshChangedShapes();
    btSphereShape sphere(radius);
    // The probe never enters the world, so it can live on the stack and leaves no pairs behind.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(*impl_, probe, mask, hitTriggers);
    impl_->World->contactTest(&probe, collector);
    return std::move(collector.Found);
}

}
