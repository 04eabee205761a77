#pragma once
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {

class CharacterPartController;

// How far one explosion reaches, how hard it pushes and whether it hurts damage takers.
struct BlastSettings {
    float Radius = 3.0f;
    // Impulse given to every rigid body whose collider reaches into the sphere, whatever its distance.
    float AddingForce = 100.0f;
    bool DealDamageToIdamagiable = false;
    float DamageDeal = 200.0f;
};

// The one explosion every barrel, bomb dart and rocket sets off: first it pushes the bodies on every
// layer away from its centre, then, on the hit-volume layer, it bursts enemy body parts, pops
// inflatables and (when asked) damages what takes damage. An enemy killed this way counts one bonus
// kill however many blasts reach it: its part set dies once.
class Blast {
public:
    static void Explode(const glm::vec3& centre, const BlastSettings& settings);
    // Only the push (used by force props that hurt nothing).
    static void Push(const glm::vec3& centre, float radius, float force);
    // The enemy body part a hit volume belongs to: its own, or the part its hit zone passes hits to.
    static CharacterPartController* PartOf(engine::GameObject& object);
};

}
