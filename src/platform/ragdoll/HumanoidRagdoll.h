#pragma once
#include <string>

namespace engine {

class GameObject;
class Ragdoll;

// Builds a standing 1.8 m humanoid ragdoll under root: eleven animated targets (pelvis, chest, head,
// upper and lower arms and legs) and, beside them, eleven capsule bones with rigid bodies, joints to
// their parents (cone-twist, hinges at elbows and knees) and hit-zone colliders on the given layer.
// Returns the Ragdoll added to root, its muscles in that order (pelvis first).
Ragdoll& BuildHumanoidRagdoll(GameObject& root, int boneLayer = 9, float totalMass = 70.0f);

// Names of the eleven bones in muscle order.
const std::string& HumanoidBoneName(int muscle);

}
