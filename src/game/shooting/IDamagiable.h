#pragma once
#include <glm/vec3.hpp>

namespace game {

class Bulet;

// Anything a dart can hit, or that explosions and hazards can hurt without a dart.
class IDamagiable {
public:
    virtual ~IDamagiable() = default;
    // impactForce: the contact's relative velocity; point: the first contact point, world space.
    // The target decides what the dart does next (most stick it and switch its physics off).
    virtual void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) = 0;
    virtual void DamageSimple(float amount) = 0;
};

}
