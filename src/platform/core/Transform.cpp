/*
 * Keeps a tree of placements in which the local values are the source and the world matrix and
 * rotation are caches. Local setters store a value and call MarkDirty(), which spreads the change
 * to the descendants; world reads rebuild their cache by recursing up through the parents. World
 * setters convert into the parent's space and end in the local setters. Parent and child pointers
 * do not own, and both sides of a link change together.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/GameObject.h"

namespace engine {

Transform::~Transform()
{
    // Unlinks in both directions, so neither the parent nor the children keep a pointer to this
    // transform.
    if (parent_)
        std::erase(parent_->children_, this);
    for (Transform* child : children_)
        child->parent_ = nullptr;
}

void Transform::MarkDirty()
{
    // Counted before the early return, so a change made while the caches are still dirty shows in
    // the revision too.
    ++revision_;
    // A dirty parent means dirty children: they were told when it first changed.
    if (dirty_ && rotationDirty_)
        return;
    dirty_ = true;
    rotationDirty_ = true;
    for (Transform* child : children_)
        child->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& value)
{
    localPosition_ = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& value)
{
    // Normalized so that repeated turns do not let rounding drift build up in the quaternion.
    localRotation_ = glm::normalize(value);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& value)
{
    localScale_ = value;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

const glm::mat4& Transform::LocalToWorld() const
{
    if (!dirty_)
        return world_;
    // The rightmost factor acts first: scale, rotate, move. With scale 2, no rotation and position
    // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    // Refreshes the ancestors on the way, so a clean matrix implies clean ones above; the early
    // return in MarkDirty() relies on this.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
    return world_;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::Rotation() const
{
    if (!rotationDirty_)
        return rotation_;
    // Built from the rotations alone rather than from the matrix, so scale cannot distort it.
    rotation_ = parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
    rotationDirty_ = false;
    return rotation_;
}

std::uint64_t Transform::Revision() const
{
    // Both caches must be clean here, because MarkDirty() stops at a transform with both flags set
    // and a later move of an ancestor would not reach this counter.
    LocalToWorld();
    Rotation();
    return revision_;
}

glm::vec3 Transform::LossyScale() const
{
    // A product per axis that ignores rotation, so it is only approximate when a rotated child
    // sits under an unevenly scaled parent.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& value)
{
    SetLocalPosition(parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(value, 1.0f)) : value);
}

void Transform::SetRotation(const glm::quat& value)
{
    // Solves world = parent * local for the local rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up)
{
    const glm::vec3 direction = target - Position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    SetRotation(LookRotation(direction, up));
}

// Multiplied on the right, so the turn is about the transform's own axes, not the parent's.
void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const { return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f)); }
// Directions only rotate; unlike points, they ignore position and scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const { return glm::inverse(Rotation()) * world; }

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    // Refuses itself and its own descendants as parent, since a cycle would make the walks up the
    // tree endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // Read before relinking, while the old parent still defines them.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    // The world values now depend on another parent, so the caches here and below are stale even
    // when the local values stay.
    MarkDirty();
    dirty_ = true;
    rotationDirty_ = true;
    if (!worldPositionStays)
        return;
    SetPosition(position);
    SetRotation(rotation);
    // Divided per axis: world scale 6 under a parent scale of 2 becomes local 3. A zero parent
    // axis takes the world scale unchanged to avoid dividing by zero.
    const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
    SetLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                            parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                            parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
}

Transform* Transform::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::SiblingIndex() const
{
    if (!parent_)
        return 0;
    auto found = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(found - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    // Removed first, so the index counts the remaining siblings: moving A to 2 in A, B, C gives B,
    // C, A. The clamp sends larger values to the end.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Takes the first child matching each name, without backtracking to a later namesake. Empty parts
// and "." are skipped, so "a//b" equals "a/b" and an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty() || name == ".")
            continue;
        const Transform* next = nullptr;
        for (const Transform* child : at->children_)
            if (child->Owner().Name() == name) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::Root()
{
    Transform* at = this;
    while (at->parent_)
        at = at->parent_;
    return at;
}

// Starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* at = this; at; at = at->parent_)
        if (at == &ancestor)
            return true;
    return false;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up)
{
    // No direction to look along: the identity, so no caller can poison a transform with NaN.
    const float length = glm::length(forward);
    // Written as a negated comparison so that a NaN length is caught as well.
    if (!(length > 1e-6f) || !std::isfinite(length))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = forward / length;
    glm::vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so another axis stands in: Y, or X
    // when forward is itself nearly vertical.
    if (glm::dot(r, r) < 1e-12f)
        r = glm::cross(glm::abs(f.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

// Degrees applied Z first, then X, then Y, as level designers expect.
glm::quat EulerToQuat(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(const glm::quat& q)
{
    const glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[2][1] = -sin(x) in column-major (column 2, row 1).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // Away from the poles cos(x) scales both arguments of each atan2 and cancels out.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking almost straight up or down, y and z turn about the same axis, so z stays 0 and y
        // takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    // Shifts negative angles up by a full turn: -10 becomes 350.
    for (int i = 0; i < 3; ++i)
        if (degrees[i] < 0.0f)
            degrees[i] += 360.0f;
    return degrees;
}

}
