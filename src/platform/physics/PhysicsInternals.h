#pragma once
// Private to src/platform/physics and src/platform/ragdoll sources: the Bullet side of the components.
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace engine {

class Engine;
class GameObject;
class Joint;
class Rigidbody;

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A collider's Bullet shape and whatever the shape points into (mesh data).
struct ColliderShape {
    std::vector<float> Vertices;
    std::vector<int> Indices;
    std::unique_ptr<btTriangleIndexVertexArray> Mesh;
    std::unique_ptr<btCollisionShape> Shape;
};

// One Bullet collision object: a rigid body with its solid colliders, a lone static collider,
// or a trigger volume (which always has its own object and follows its collider's object).
struct PhysicsBody {
    enum class Kind { Dynamic, Kinematic, Static, Trigger };

    Kind BodyKind = Kind::Static;
    Rigidbody* Owner = nullptr;         // the Rigidbody, also for a trigger on a body
    GameObject* Object = nullptr;       // whose transform the body follows or moves
    std::vector<Collider*> Colliders;   // solid bodies: its colliders; others: exactly one
    std::vector<btTransform> Frames;    // each collider's frame in the body's frame
    std::unique_ptr<btCompoundShape> Compound;
    std::unique_ptr<btCollisionObject> Bullet;
    btRigidBody* Rigid = nullptr;       // Bullet as a rigid body, when it is one
    std::vector<Joint*> Joints;
    LayerMask Group = 0;
    LayerMask Collides = 0;
    bool InWorld = false;
    bool HasRigidbody = false;
    int Depth = 0;
    // Placement last written to or read from the object, to notice moves made by game code.
    glm::vec3 SyncedPosition{0.0f};
    glm::quat SyncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The object's transform revision at that moment: unchanged means nothing to compare.
    std::uint64_t SyncedRevision = ~std::uint64_t{0};
    btVector3 StepVelocity{0, 0, 0};
    // Settings last applied from the Rigidbody's fields.
    float AppliedMass = -1.0f;
    bool AppliedKinematic = false;
    bool AppliedGravity = true;
    float AppliedDrag = -1.0f;
    float AppliedAngularDrag = -1.0f;
    int AppliedConstraints = -1;
    bool AppliedContinuous = false;
};

struct PhysicsJoint {
    Joint* Owner = nullptr;
    PhysicsBody* BodyA = nullptr;
    PhysicsBody* BodyB = nullptr;
    std::unique_ptr<btTypedConstraint> Constraint;
};

// A touching pair of colliders in one step (ids ordered: A's id is the smaller).
struct ContactPair {
    std::uint64_t KeyA = 0;
    std::uint64_t KeyB = 0;
    Collider* A = nullptr;
    Collider* B = nullptr;
    PhysicsBody* BodyA = nullptr;
    PhysicsBody* BodyB = nullptr;
    bool Trigger = false;
    int Points = 0;
    ContactPoint Contacts[4];
    bool operator<(const ContactPair& other) const { return KeyA != other.KeyA ? KeyA < other.KeyA : KeyB < other.KeyB; }
    bool SameKey(const ContactPair& other) const { return KeyA == other.KeyA && KeyB == other.KeyB; }
};

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(Engine& engine);
    ~PhysicsWorldImpl();

    Engine& Owner;
    std::unique_ptr<btDefaultCollisionConfiguration> Configuration;
    std::unique_ptr<btCollisionDispatcher> Dispatcher;
    std::unique_ptr<btDbvtBroadphase> Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> World;
    std::unique_ptr<btOverlapFilterCallback> Filter;

    std::vector<std::unique_ptr<PhysicsBody>> Bodies;
    std::vector<PhysicsBody*> Moving;   // dynamic bodies, parents before children
    bool MovingDirty = false;
    std::vector<std::unique_ptr<PhysicsJoint>> Joints;
    std::vector<Joint*> PendingJoints;
    std::set<std::pair<std::uint64_t, std::uint64_t>> Ignored;
    LayerMask Matrix[32];
    bool MatrixLoaded = false;

    std::vector<ContactPair> Previous;
    std::vector<ContactPair> Current;

    // Bodies
    PhysicsBody& NewBody(PhysicsBody::Kind kind, GameObject& object, Rigidbody* owner);
    void AddToWorld(PhysicsBody& body);
    void RemoveFromWorld(PhysicsBody& body);
    void DestroyBody(PhysicsBody& body);
    void RebuildShape(PhysicsBody& body);
    void CreateObject(PhysicsBody& body, btCollisionShape* shape, const btTransform& pose);
    void RefreshFilter(PhysicsBody& body);
    void ApplySettings(PhysicsBody& body);
    void PlaceFromObject(PhysicsBody& body);
    PhysicsBody* HostFor(Collider& collider) const;
    void AttachToHost(Collider& collider, PhysicsBody* host);
    void DetachFromHost(Collider& collider);
    void ClaimColliders(PhysicsBody& body);
    void ReleaseColliders(PhysicsBody& body);

    // Joints
    void TryConnect(Joint& joint);
    void Disconnect(Joint& joint);
    void DisconnectBodyJoints(PhysicsBody& body);

    // The step
    void EnsureMatrix();
    void RefreshChangedShapes();
    void BeforeStep();
    void AfterStep();
    void CollectContacts();
    void DispatchContacts();
    static bool MayHearContacts(const PhysicsBody& body);
    void CheckBrokenJoints();

    bool PairAllowed(const PhysicsBody& a, const PhysicsBody& b) const;
    bool CollidersAllowed(const Collider& a, const Collider& b) const;
    static Collision CollisionFor(const ContactPair& pair, bool forA);
    static bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b);
    Collider* ColliderOf(const PhysicsBody& body, const btCollisionShape* shape, int childIndex) const;
};

}
