#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Bit per physics layer (bit n = layer n).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// One point of a contact, in world space; the normal points from the other collider towards the receiver.
struct ContactPoint {
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    float Separation = 0.0f;
};

// What a contact hook receives: the other side, how fast it came in, and where they touch.
// The pointers are valid for the duration of the hook.
struct Collision {
    Collider* Other = nullptr;
    Rigidbody* OtherBody = nullptr;
    GameObject* OtherObject = nullptr;
    // The other body's velocity minus the receiver's, taken before the step resolved the contact.
    glm::vec3 RelativeVelocity{0.0f};
    std::vector<ContactPoint> Contacts;

    const ContactPoint& FirstContact() const { return Contacts.front(); }
};

// One result of a ray cast; the pointers stay valid until the end of the frame.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    Rigidbody* Body = nullptr;
    GameObject* Object = nullptr;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    float Distance = 0.0f;
};

}
