#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Component;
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
    // What a barrel or a bomb dart does as it goes off: the blast where it stands, the "Boom" feedback
    // when asked, its effect set free, and its object removed.
    static void GoOff(engine::Component& source, const BlastSettings& settings, engine::GameObject* effect, bool feedback = true);
    // Shows an explosion's effect and frees it from what blew up, so it outlives that object.
    static void ShowEffect(engine::GameObject* effect);
    // The "Boom" feedback, when the level shows feedback texts.
    static void PlayFeedback();
    // The enemy body part a hit volume belongs to: its own, or the part its hit zone passes hits to.
    static CharacterPartController* PartOf(engine::GameObject& object);
};

}
