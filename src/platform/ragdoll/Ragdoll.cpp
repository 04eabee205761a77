/*
 * Drives rigid bodies towards animated targets by correcting their velocities on each physics
 * step. Rebuild keeps one Drive per muscle, at the same index, holding the bone's measured offset
 * from its target and its current pin. FixedUpdate passes the living muscles to Follow and then
 * lets their pin grow back, while Hit lowers pins and Sever and Kill take them to zero. Resting
 * suspends the driving until a bone is found awake; death ends it, since nothing here sets the
 * state back to Alive.
 */
#include "platform/ragdoll/Ragdoll.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Registry.h"

namespace engine {

void Ragdoll::Start() { Rebuild(); }

void Ragdoll::Rebuild()
{
    drives_.resize(Muscles.size());
    for (std::size_t i = 0; i < Muscles.size(); ++i) {
        Drive& drive = drives_[i];
        // An offset is measured once. Measuring again in mid-motion would take the bone's current
        // lag behind its target for the intended pose.
        if (!drive.Measured)
            Measure(static_cast<int>(i));
        if (!drive.Severed && state_ == State::Alive)
            drive.Pin = 1.0f;
    }
}

// The bone's placement relative to its target, kept while the target moves.
void Ragdoll::Measure(int muscle)
{
    Drive& drive = drives_[static_cast<std::size_t>(muscle)];
    const Muscle& each = Muscles[static_cast<std::size_t>(muscle)];
    // Measured stays false here, so a later Rebuild tries again once both references are set.
    if (!each.Bone || !each.Target)
        return;
    const Transform& bone = each.Bone->GetTransform();
    const glm::quat targetRotation = each.Target->Rotation();
    // Both offsets are stored in the target's own frame, so they turn with it. For a ragdoll from
    // BuildHumanoidRagdoll at scale 1, the head's offset comes out as (0, 0.13, 0).
    drive.OffsetRotation = glm::inverse(targetRotation) * bone.Rotation();
    drive.OffsetPosition = glm::inverse(targetRotation) * (bone.Position() - each.Target->Position());
    drive.Measured = true;
}

void Ragdoll::FixedUpdate()
{
    // Checked before the early return, so a bone woken from outside brings the whole ragdoll back
    // within this same step.
    if (resting_ && AnyBoneAwake())
        WakeUp();
    if (state_ != State::Alive || resting_)
        return;
    if (drives_.size() != Muscles.size())
        Rebuild();
    const float step = Time::FixedDeltaTime();
    for (std::size_t i = 0; i < Muscles.size(); ++i) {
        Drive& drive = drives_[i];
        if (drive.Severed)
            continue;
        // With the default weights and a full pin this gives 1 * 1 * 0.5 = 0.5, half the error per
        // step. The clamp keeps large weights from overshooting the target.
        Follow(static_cast<int>(i), std::clamp(PinWeight * drive.Pin * PinSpring, 0.0f, 1.0f),
               std::clamp(MuscleWeight * MuscleSpring, 0.0f, 1.0f));
        // At speed 1 and a step of 0.02 a pin regains 0.02 per step, so an emptied one is full
        // again after 50 steps.
        drive.Pin = std::min(1.0f, drive.Pin + RegainPinSpeed * step);
    }
}

void Ragdoll::Follow(int muscle, float pin, float strength)
{
    const Muscle& each = Muscles[static_cast<std::size_t>(muscle)];
    Rigidbody* bone = each.Bone.Get();
    const Transform* target = each.Target.Get();
    if (!bone || !target || !bone->InWorld() || bone->IsKinematic)
        return;
    const Drive& drive = drives_[static_cast<std::size_t>(muscle)];
    const float step = Time::FixedDeltaTime();
    const glm::quat targetRotation = target->Rotation();
    if (pin > 0.0f) {
        const glm::vec3 velocity = bone->Velocity();
        // Error / step is the velocity that would reach the goal in one step, and pin blends
        // towards it. From rest, 0.1 m off with a step of 0.02 and pin 0.5, the wanted 5 m/s
        // becomes 2.5, which covers 0.05 m.
        bone->SetVelocity(velocity + ((GoalOf(muscle) - bone->Position()) / step - velocity) * pin);
    }
    if (strength > 0.0f) {
        glm::quat turn = (targetRotation * drive.OffsetRotation) * glm::inverse(bone->Rotation());
        // A quaternion and its negative are the same rotation. Flipping to positive w picks the
        // short way round: w = -0.9 would mean about 308 degrees, w = 0.9 about 52.
        if (turn.w < 0.0f)
            turn = -turn;
        // Rounding can push w slightly past 1, where acos returns NaN.
        const float angle = 2.0f * std::acos(std::clamp(turn.w, -1.0f, 1.0f));
        const glm::vec3 axis(turn.x, turn.y, turn.z);
        const float length = glm::length(axis);
        // Next to no turn leaves no usable axis, so the wanted spin is zero and the blend below
        // only damps the bone.
        const glm::vec3 wanted = length > 1e-6f ? axis / length * (angle / step) : glm::vec3(0.0f);
        const glm::vec3 spin = bone->AngularVelocity();
        bone->SetAngularVelocity(spin + (wanted - spin) * strength);
    }
}

void Ragdoll::Unpin(int muscle, float amount)
{
    // Hit relies on this check when it passes on the parent index, which is -1 for the root
    // muscle.
    if (!Valid(muscle) || static_cast<std::size_t>(muscle) >= drives_.size())
        return;
    float& pin = drives_[static_cast<std::size_t>(muscle)].Pin;
    pin = std::clamp(pin - amount, 0.0f, 1.0f);
}

void Ragdoll::Hit(int muscle, float unpin, const glm::vec3& force, const glm::vec3& position)
{
    if (!Valid(muscle))
        return;
    if (drives_.size() != Muscles.size())
        Rebuild();
    // With unpin 0.8 and UnpinNeighbours 0.5, the hit muscle drops from 1 to 0.2 and its parent
    // and direct children to 0.6. The spread stops there.
    Unpin(muscle, unpin);
    Unpin(Muscles[static_cast<std::size_t>(muscle)].Parent, unpin * UnpinNeighbours);
    for (std::size_t i = 0; i < Muscles.size(); ++i)
        if (Muscles[i].Parent == muscle)
            Unpin(static_cast<int>(i), unpin * UnpinNeighbours);
    // The impulse also activates a dynamic bone, which ends a rest at the next FixedUpdate. It is
    // applied to dead and severed muscles too.
    if (Rigidbody* bone = Muscles[static_cast<std::size_t>(muscle)].Bone.Get())
        bone->AddForceAtPosition(force, position, ForceMode::Impulse);
}

std::vector<int> Ragdoll::Branch(int muscle) const
{
    std::vector<int> branch;
    if (!Valid(muscle))
        return branch;
    branch.push_back(muscle);
    // Parents come before children in any order of the list, so grow until nothing joins.
    for (bool grew = true; grew;) {
        // Another pass is needed when a child is listed before its parent. An index joins only
        // once, so even a loop of parents comes to an end.
        grew = false;
        for (std::size_t i = 0; i < Muscles.size(); ++i) {
            const int index = static_cast<int>(i);
            if (std::find(branch.begin(), branch.end(), index) == branch.end() &&
                std::find(branch.begin(), branch.end(), Muscles[i].Parent) != branch.end()) {
                branch.push_back(index);
                grew = true;
            }
        }
    }
    return branch;
}

void Ragdoll::Sever(int muscle)
{
    if (!Valid(muscle))
        return;
    if (drives_.size() != Muscles.size())
        Rebuild();
    if (Rigidbody* bone = Muscles[static_cast<std::size_t>(muscle)].Bone.Get()) {
        const Rigidbody* parent = Valid(Muscles[static_cast<std::size_t>(muscle)].Parent)
                                      ? Muscles[static_cast<std::size_t>(Muscles[static_cast<std::size_t>(muscle)].Parent)].Bone.Get()
                                      : nullptr;
        // Only the joint to the parent is switched off; joints further down stay, so the cut piece
        // holds together. Without a parent bone, all joints on this bone go.
        for (Joint* joint : bone->Object().GetComponents<Joint>())
            if (!parent || joint->ConnectedBody == parent)
                joint->SetEnabled(false);
    }
    for (int index : Branch(muscle)) {
        Drive& drive = drives_[static_cast<std::size_t>(index)];
        // Rebuild refills pins only where Severed is false, so this mark keeps the branch limp.
        drive.Severed = true;
        drive.Pin = 0.0f;
    }
}

void Ragdoll::Rest()
{
    if (state_ != State::Alive)
        return;
    resting_ = true;
    for (const Muscle& each : Muscles)
        if (Rigidbody* bone = each.Bone.Get())
            bone->Sleep();
}

void Ragdoll::WakeUp()
{
    // Cleared so that driving resumes; the loop wakes the bones that were still asleep.
    resting_ = false;
    for (const Muscle& each : Muscles)
        if (Rigidbody* bone = each.Bone.Get())
            bone->WakeUp();
}

bool Ragdoll::AnyBoneAwake() const
{
    return std::any_of(Muscles.begin(), Muscles.end(), [](const Muscle& each) {
        const Rigidbody* bone = each.Bone.Get();
        return bone && bone->InWorld() && !bone->IsKinematic && !bone->IsSleeping();
    });
}

void Ragdoll::Kill()
{
    resting_ = false;
    state_ = State::Dead;
    for (Drive& drive : drives_)
        drive.Pin = 0.0f;
    // Sleeping bones would otherwise stay frozen in their pose instead of falling.
    for (const Muscle& each : Muscles)
        if (Rigidbody* bone = each.Bone.Get())
            bone->WakeUp();
}

int Ragdoll::FindMuscle(const Rigidbody& bone) const
{
    for (std::size_t i = 0; i < Muscles.size(); ++i)
        if (Muscles[i].Bone.Get() == &bone)
            return static_cast<int>(i);
    // Hit, Sever and the queries reject -1, so the result can be passed on unchecked.
    return -1;
}

bool Ragdoll::IsSevered(int muscle) const
{
    return Valid(muscle) && static_cast<std::size_t>(muscle) < drives_.size() && drives_[static_cast<std::size_t>(muscle)].Severed;
}

bool Ragdoll::IsTargetBlocked(const Transform& target) const
{
    for (std::size_t i = 0; i < Muscles.size(); ++i)
        if (Muscles[i].Target.Get() == &target)
            return IsSevered(static_cast<int>(i));
    return false;
}

float Ragdoll::PinOf(int muscle) const
{
    if (!Valid(muscle) || static_cast<std::size_t>(muscle) >= drives_.size())
        return 0.0f;
    const Drive& drive = drives_[static_cast<std::size_t>(muscle)];
    // Leaves out PinSpring: this is the weight of the pin, not the share of error closed per step.
    return state_ == State::Alive && !drive.Severed ? PinWeight * drive.Pin : 0.0f;
}

glm::vec3 Ragdoll::GoalOf(int muscle) const
{
    if (!Valid(muscle) || !Muscles[static_cast<std::size_t>(muscle)].Target)
        return glm::vec3(0.0f);
    const Transform& target = *Muscles[static_cast<std::size_t>(muscle)].Target;
    // Before the first Rebuild there is no Drive yet, and the goal is the target's own position.
    const glm::vec3 offset = static_cast<std::size_t>(muscle) < drives_.size() ? drives_[static_cast<std::size_t>(muscle)].OffsetPosition : glm::vec3(0.0f);
    // The offset turns with the target: (0, 0.13, 0) under a quarter turn about z becomes (-0.13,
    // 0, 0).
    return target.Position() + target.Rotation() * offset;
}

void Ragdoll::Register(Registry& registry)
{
    // Muscle is registered as a record because the Muscles field below is a list of them. The
    // drives are left out, as Start builds them anew.
    registry.Record<Muscle>("Muscle")
        .Field("Bone", &Muscle::Bone)
        .Field("Target", &Muscle::Target)
        .Field("Parent", &Muscle::Parent);
    registry.Component<Ragdoll>("Ragdoll")
        .Field("Muscles", &Ragdoll::Muscles)
        .Field("PinWeight", &Ragdoll::PinWeight)
        .Field("MuscleWeight", &Ragdoll::MuscleWeight)
        .Field("PinSpring", &Ragdoll::PinSpring)
        .Field("MuscleSpring", &Ragdoll::MuscleSpring)
        .Field("RegainPinSpeed", &Ragdoll::RegainPinSpeed)
        .Field("UnpinNeighbours", &Ragdoll::UnpinNeighbours)
        .Method("SetPinWeight", &Ragdoll::SetPinWeight)
        .Method("SetMuscleWeight", &Ragdoll::SetMuscleWeight)
        .Method("Rebuild", &Ragdoll::Rebuild)
        .Method("Rest", &Ragdoll::Rest)
        .Method("WakeUp", &Ragdoll::WakeUp)
        .Method("Kill", &Ragdoll::Kill);
}

}
