#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/physics/Collision.h"

namespace engine {

class Collider;

// Queries and settings of the current engine's physics world, for game code.
// With no world installed the queries find nothing.
class Physics {
public:
    // Nearest hit along the ray within maxDistance, on the layers in mask.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                        RaycastHit& hit, bool hitTriggers = true);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfiniteDistance, LayerMask mask = kAllLayers,
                                              bool hitTriggers = true);
    // Colliders that reach into the sphere, each once.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask = kAllLayers,
                                                bool hitTriggers = true);
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);

    // Mask of the named layers of the project's layer table; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string> layerNames);
    static LayerMask MaskOf(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
    // Number of a named layer, or -1.
    static int NameToLayer(const std::string& name);
};

}
