#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Registry;
class Rigidbody;
class Transform;

// One bone of a ragdoll: a rigid body that follows an animated target transform.
struct Muscle {
    Ref<Rigidbody> Bone;
    Ref<Transform> Target;
    // Index of the parent muscle in the ragdoll's list, -1 for the root.
    int Parent = -1;
};

// A humanoid's bones as rigid bodies joined by joints, driven towards the animated pose.
// Pin weight pulls each bone to its target's position, muscle weight turns it to the target's
// rotation; both are velocity springs applied every physics step, so joints and contacts still win.
// The visible body hangs off the bones; targets are guides for the animation to move.
class Ragdoll : public Component {
public:
    enum class State { Alive, Dead };

    std::vector<Muscle> Muscles;
    float PinWeight = 1.0f;
    float MuscleWeight = 1.0f;
    // Share of the position and rotation error closed per step at full weight (0..1).
    float PinSpring = 0.5f;
    float MuscleSpring = 0.5f;
    // Pin regained per second after a hit took it away.
    float RegainPinSpeed = 1.0f;
    // Share of a hit's unpin that reaches the parent and child muscles.
    float UnpinNeighbours = 0.5f;

    void SetPinWeight(float weight) { PinWeight = weight; }
    void SetMuscleWeight(float weight) { MuscleWeight = weight; }
    // Takes unpin (1 = all of it) from the muscle and some from its neighbours, then pushes its bone
    // with the impulse force at the world position.
    void Hit(int muscle, float unpin, const glm::vec3& force, const glm::vec3& position);
    // Cuts the muscle and its children loose: their joint to the rest goes, they go limp for good,
    // and their targets stay where they are with their animation blocked.
    void Sever(int muscle);
    // Takes in changes to the muscle list (removed bones, new muscles) and pins the living ones again.
    void Rebuild();
    // Everything goes limp.
    void Kill();
    // Puts the bones to sleep where they stand and stops driving them, for a body nothing acts on
    // yet: it costs the simulation next to nothing. Anything that wakes a bone (a hit, a push, a
    // contact) wakes it all, as does WakeUp.
    void Rest();
    void WakeUp();
    bool IsResting() const { return resting_; }

    State CurrentState() const { return state_; }
    bool IsAlive() const { return state_ == State::Alive; }
    int FindMuscle(const Rigidbody& bone) const;
    bool IsSevered(int muscle) const;
    // Children of a muscle (directly or further down), the muscle first.
    std::vector<int> Branch(int muscle) const;
    // Whether the animation must leave this target alone (its muscle was severed).
    bool IsTargetBlocked(const Transform& target) const;
    float PinOf(int muscle) const;
    // Where the pin pulls the muscle's bone: its target with the bone's measured offset.
    glm::vec3 GoalOf(int muscle) const;

    void Start() override;
    void FixedUpdate() override;

    static void Register(Registry& registry);

private:
    struct Drive {
        glm::vec3 OffsetPosition{0.0f};
        glm::quat OffsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float Pin = 1.0f;
        bool Severed = false;
        bool Measured = false;
    };
    void Measure(int muscle);
    void Unpin(int muscle, float amount);
    void Follow(int muscle, float pin, float strength);
    bool Valid(int muscle) const { return muscle >= 0 && muscle < static_cast<int>(Muscles.size()); }

    bool AnyBoneAwake() const;

    std::vector<Drive> drives_;
    State state_ = State::Alive;
    bool resting_ = false;
};

}
