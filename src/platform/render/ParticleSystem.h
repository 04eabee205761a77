#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"

namespace engine {

class MeshRenderer;
class Registry;

enum class ParticleShape { Sphere, Hemisphere, Cone, Box, Mesh };
enum class ParticleSpace { Local, World };

struct ParticleBurst {
    float Time = 0.0f;
    int Count = 10;
};

struct Particle {
    glm::vec3 Position{0.0f};
    glm::vec3 Velocity{0.0f};
    float Age = 0.0f;
    float Lifetime = 1.0f;
    float Size = 0.1f;
    float Rotation = 0.0f;
    Color StartColor;
};

// A particle effect simulated on the CPU and drawn as camera-facing billboards. Plays when its
// object becomes active (PlayOnAwake); emits at a rate, in bursts, or on demand; may spawn over
// the current (swollen) surface of a mesh.
class ParticleSystem : public Component {
public:
    bool PlayOnAwake = true;
    bool Looping = false;
    float Duration = 1.0f;
    glm::vec2 StartLifetime{0.5f, 1.0f};
    glm::vec2 StartSpeed{2.0f, 5.0f};
    glm::vec2 StartSize{0.08f, 0.2f};
    Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    Gradient ColorOverLifetime = Gradient::TwoColors({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    // Size factor over the normalised age; empty keeps the start size.
    Curve SizeOverLifetime;
    float GravityModifier = 0.0f;
    float Drag = 0.0f;
    float EmissionRate = 0.0f;
    std::vector<ParticleBurst> Bursts{{0.0f, 20}};
    int MaxParticles = 300;
    ParticleShape Shape = ParticleShape::Sphere;
    float ShapeRadius = 0.25f;
    float ConeAngle = 25.0f;
    Ref<MeshRenderer> ShapeMesh;
    ParticleSpace SimulationSpace = ParticleSpace::World;
    float SimulationSpeed = 1.0f;
    bool UseUnscaledTime = false;
    Ref<Material> ParticleMaterial;

    void Play();
    // Stops emitting; live particles fade out unless cleared.
    void Stop();
    void StopAndClear();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    void SetShapeMesh(MeshRenderer& renderer);

    bool IsPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    // Where a particle is in world space (local-space particles follow the transform).
    glm::vec3 WorldPosition(const Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Register(Registry& registry);

private:
    void Advance(float dt);
    void SpawnOne(const std::vector<float>* areas);
    std::vector<float> SurfaceAreas() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}
