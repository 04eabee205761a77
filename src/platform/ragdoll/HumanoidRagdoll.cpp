/*
 * Builds the humanoid from one fixed table of eleven bones. For a table row the builder makes a
 * target nested under the parent row's target and a physics bone directly under root, joins that
 * bone to the parent's body, and adds the pair to the Ragdoll as a muscle. Row, Parent, muscle
 * index and HumanoidBoneName share one numbering, so reordering the rows shifts them all.
 */
#include "platform/ragdoll/HumanoidRagdoll.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ragdoll/Ragdoll.h"

namespace engine {
namespace {

struct BoneSpec {
    std::string Name;
    // Row of the parent, -1 for the pelvis. It has to be an earlier row, because the builder looks
    // the parent up in arrays it fills as it goes.
    int Parent;
    glm::vec3 Joint;      // where the bone meets its parent, relative to the root
    glm::vec3 Center;     // capsule centre from the joint
    float Radius;
    float Height;
    // Axis the capsule lies along: 0 is x, for the pelvis and arms, and 1 is y, for the other
    // bones.
    int Direction;
    float MassShare;
    JointType Kind;
    glm::vec3 Axis;
};

const std::array<BoneSpec, 11>& Skeleton()
{
    static const std::array<BoneSpec, 11> bones = {{
        {"Pelvis", -1, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.13f, 0.36f, 0, 0.16f, JointType::ConeTwist, {0, 1, 0}},
        {"Chest", 0, {0.0f, 1.1f, 0.0f}, {0.0f, 0.2f, 0.0f}, 0.15f, 0.5f, 1, 0.28f, JointType::ConeTwist, {0, 1, 0}},
        {"Head", 1, {0.0f, 1.52f, 0.0f}, {0.0f, 0.13f, 0.0f}, 0.11f, 0.27f, 1, 0.08f, JointType::ConeTwist, {0, 1, 0}},
        {"LeftUpperArm", 1, {-0.2f, 1.42f, 0.0f}, {-0.15f, 0.0f, 0.0f}, 0.055f, 0.32f, 0, 0.03f, JointType::ConeTwist, {-1, 0, 0}},
        {"LeftForearm", 3, {-0.5f, 1.42f, 0.0f}, {-0.14f, 0.0f, 0.0f}, 0.045f, 0.3f, 0, 0.02f, JointType::Hinge, {0, 1, 0}},
        {"RightUpperArm", 1, {0.2f, 1.42f, 0.0f}, {0.15f, 0.0f, 0.0f}, 0.055f, 0.32f, 0, 0.03f, JointType::ConeTwist, {1, 0, 0}},
        {"RightForearm", 5, {0.5f, 1.42f, 0.0f}, {0.14f, 0.0f, 0.0f}, 0.045f, 0.3f, 0, 0.02f, JointType::Hinge, {0, 1, 0}},
        {"LeftThigh", 0, {-0.11f, 0.93f, 0.0f}, {0.0f, -0.22f, 0.0f}, 0.075f, 0.46f, 1, 0.1f, JointType::ConeTwist, {0, -1, 0}},
        {"LeftCalf", 7, {-0.11f, 0.48f, 0.0f}, {0.0f, -0.22f, 0.0f}, 0.06f, 0.44f, 1, 0.05f, JointType::Hinge, {1, 0, 0}},
        {"RightThigh", 0, {0.11f, 0.93f, 0.0f}, {0.0f, -0.22f, 0.0f}, 0.075f, 0.46f, 1, 0.1f, JointType::ConeTwist, {0, -1, 0}},
        {"RightCalf", 9, {0.11f, 0.48f, 0.0f}, {0.0f, -0.22f, 0.0f}, 0.06f, 0.44f, 1, 0.05f, JointType::Hinge, {1, 0, 0}},
    }};
    return bones;
}

}

const std::string& HumanoidBoneName(int muscle)
{
    // A static empty string, so that an index out of range can still return a valid reference.
    static const std::string none;
    return muscle >= 0 && muscle < 11 ? Skeleton()[static_cast<std::size_t>(muscle)].Name : none;
}

Ragdoll& BuildHumanoidRagdoll(GameObject& root, int boneLayer, float totalMass)
{
    Engine& engine = root.GetEngine();
    Transform& rootTransform = root.GetTransform();
    std::array<Transform*, 11> targets{};
    std::array<Rigidbody*, 11> bones{};
    Ragdoll& ragdoll = root.AddComponent<Ragdoll>();
    for (std::size_t i = 0; i < Skeleton().size(); ++i) {
        const BoneSpec& shape = Skeleton()[i];
        Transform* parentTarget = shape.Parent < 0 ? &rootTransform : targets[static_cast<std::size_t>(shape.Parent)];
        GameObject& target = engine.CreateObject(shape.Name, parentTarget);
        // Set in world space from the root, so the parent target's own placement does not add to
        // it.
        target.GetTransform().SetPosition(rootTransform.TransformPoint(shape.Joint));
        target.GetTransform().SetRotation(rootTransform.Rotation());
        targets[i] = &target.GetTransform();

        // Bones sit side by side under root: a dynamic body moves its own object after a step, and
        // nested bones would be dragged along by their parents as well.
        GameObject& bone = engine.CreateObject(shape.Name + "Bone", &rootTransform);
        bone.SetLayer(boneLayer);
        // Bones sit at their capsule's middle, so each body turns about its own centre of mass.
        bone.GetTransform().SetLocalPosition(shape.Joint + shape.Center);
        auto& capsule = bone.AddComponent<CapsuleCollider>();
        capsule.Radius = shape.Radius;
        capsule.Height = shape.Height;
        capsule.Direction = shape.Direction;
        auto& body = bone.AddComponent<Rigidbody>();
        body.Mass = totalMass * shape.MassShare;
        body.AngularDrag = 0.5f;
        bones[i] = &body;
        if (shape.Parent >= 0) {
            auto& joint = bone.AddComponent<Joint>();
            joint.Type = shape.Kind;
            joint.ConnectedBody = bones[static_cast<std::size_t>(shape.Parent)];
            // Leads from the capsule's middle back to the joint. LeftForearm sits at x = -0.5 -
            // 0.14 = -0.64, and its anchor of +0.14 lands on the elbow at -0.5.
            joint.Anchor = -shape.Center;
            joint.Axis = shape.Axis;
            joint.UseLimits = true;
            // Hinges bend almost entirely one way, from -2 to 130, while the other joints get an
            // even range of 30 to both sides.
            joint.LowLimit = shape.Kind == JointType::Hinge ? -2.0f : -30.0f;
            joint.HighLimit = shape.Kind == JointType::Hinge ? 130.0f : 30.0f;
            joint.SwingLimit1 = 40.0f;
            joint.SwingLimit2 = 40.0f;
            joint.TwistLimit = 25.0f;
        }
        // The target stands at the joint and the bone at the capsule's middle; Ragdoll measures
        // that gap later and keeps it, so the two need not coincide.
        ragdoll.Muscles.push_back({bones[i], targets[i], shape.Parent});
    }
    return ragdoll;
}

}
