/*
 * Simulates a particle effect on the CPU, from spawning over a shape to colour and size over age.
 * Update scales the frame time and passes it to Advance, which first moves and expires live
 * particles and then, while playing, turns bursts and the emission rate into Emit calls. Emit
 * applies the particle cap and has SpawnOne add the particles one by one. playing_ gates this
 * automatic emission alone, so live particles finish their lives after Stop, and Emit also works
 * on a stopped system.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

// Effects draw from their own stream so that showing more or fewer particles never changes the
// game's random draws.
struct EffectRandom {
    // The fixed seed makes the generator start from the same sequence whenever it is constructed.
    std::mt19937 generator{0xe11ec7u};
};

// Interpolates from min towards max, so a reversed range such as (5, 2) still works. An equal pair
// gives a constant but still uses up a draw.
float Uniform(float min, float max)
{
    std::uniform_real_distribution<float> pick(0.0f, 1.0f);
    return min + (max - min) * pick(Statics<EffectRandom>().generator);
}

// Picking z evenly and then an angle around it covers the unit sphere evenly, without crowding at
// the poles. For z = 0.6 the circle at that height has radius 0.8.
glm::vec3 RandomDirection()
{
    const float z = Uniform(-1.0f, 1.0f);
    const float angle = Uniform(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}

// Restarts the clock and drops any fractional emission, but keeps live particles. Bursts at or
// before time 0 must fire here, because Advance only looks at times after the starting moment.
void ParticleSystem::Play()
{
    playing_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    for (const ParticleBurst& burst : Bursts)
        if (burst.Time <= 0.0f)
            Emit(burst.Count);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::StopAndClear()
{
    Stop();
    Clear();
}

// Sets the shape and its source together: with the Mesh shape but no usable mesh, particles start
// at the emitter's origin in random directions.
void ParticleSystem::SetShapeMesh(MeshRenderer& renderer)
{
    Shape = ParticleShape::Mesh;
    ShapeMesh = Ref<MeshRenderer>(&renderer);
}

void ParticleSystem::OnEnable()
{
    if (PlayOnAwake)
        Play();
}

void ParticleSystem::OnDisable() { StopAndClear(); }

void ParticleSystem::Update()
{
    // A negative speed counts as zero, and a zero step skips Advance altogether, which freezes the
    // particles in place.
    const float dt = (UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * std::max(0.0f, SimulationSpeed);
    if (dt > 0.0f)
        Advance(dt);
}

void ParticleSystem::Advance(float dt)
{
    const glm::vec3 gravity{0.0f, -9.81f * GravityModifier, 0.0f};
    // The clamp makes strong drag stop a particle instead of reversing it: Drag 2 over 0.1 s keeps
    // 0.8 of the velocity, while Drag 20 keeps 0 rather than -1.
    const float keep = std::max(0.0f, 1.0f - Drag * dt);
    for (Particle& particle : particles_) {
        particle.Age += dt;
        particle.Velocity = (particle.Velocity + gravity * dt) * keep;
        particle.Position += particle.Velocity * dt;
    }
    // Expiry comes before emission so that the freed places count towards MaxParticles in the same
    // step. New particles are added later and so start at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!playing_)
        return;

    const float before = time_;
    time_ += dt;
    // The lower limit keeps a zero or negative Duration from dividing by zero in the cycle
    // arithmetic below.
    const float duration = std::max(Duration, 1e-3f);
    // Bursts fire when the clock passes their time; a looping effect repeats them every cycle
    // (bursts at 0 fire in Play and then at each wrap).
    for (const ParticleBurst& burst : Bursts) {
        // The window excludes its start and includes its end, so a burst landing exactly on a step
        // boundary fires in one step, not two.
        if (!Looping) {
            if (burst.Time > 0.0f && before < burst.Time && burst.Time <= time_)
                Emit(burst.Count);
            continue;
        }
        // Folds the burst time into one cycle: 2.5 with a duration of 2 becomes 0.5.
        const float at = std::fmod(std::max(burst.Time, 0.0f), duration);
        // Counts the cycles in which the moment was crossed, so a long step loses no burst. With
        // at = 0.25, duration 1 and a step from 0.2 to 2.3, this is 2 - (-1) = 3, for 0.25, 1.25
        // and 2.25.
        const int passes = static_cast<int>(std::floor((time_ - at) / duration) - std::floor((before - at) / duration));
        for (int i = 0; i < passes; ++i)
            Emit(burst.Count);
    }
    // Carries fractions of a particle between steps: at rate 10 and dt 0.016 each step adds 0.16,
    // so the seventh reaches 1.12, emits one and keeps 0.12. Particles refused by the cap are not
    // owed later.
    emitDebt_ += std::max(0.0f, EmissionRate) * dt;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    // Checked after emission, so the last step of a one-shot effect still emits its share.
    if (!Looping && time_ >= duration)
        playing_ = false;
}

// Returns running totals of triangle area, one entry per triangle, so that an entry's index is the
// triangle's number. Areas 1 and 3 give {1, 4}. The result is empty without a renderer or mesh.
std::vector<float> ParticleSystem::SurfaceAreas() const
{
    std::vector<float> areas;
    const MeshRenderer* renderer = ShapeMesh.Get();
    if (!renderer || !renderer->SharedMesh)
        return areas;
    const std::vector<glm::vec3>& positions = renderer->DeformedPositions();
    const std::vector<std::uint32_t>& indices = renderer->SharedMesh->Indices;
    float total = 0.0f;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3 a = positions[indices[t]];
        total += 0.5f * glm::length(glm::cross(positions[indices[t + 1]] - a, positions[indices[t + 2]] - a));
        areas.push_back(total);
    }
    return areas;
}

// Trims the request to the free places: asking for 50 with 280 of 300 alive spawns 20. Zero and
// negative counts do nothing.
void ParticleSystem::Emit(int count)
{
    count = std::min(count, MaxParticles - ParticleCount());
    if (count <= 0)
        return;
    // The area table walks the whole mesh, so it is built once per call and shared by the batch.
    const std::vector<float> areas = Shape == ParticleShape::Mesh ? SurfaceAreas() : std::vector<float>{};
    for (int i = 0; i < count; ++i)
        SpawnOne(areas.empty() || areas.back() <= 0.0f ? nullptr : &areas);
}

void ParticleSystem::SpawnOne(const std::vector<float>* areas)
{
    glm::vec3 localPosition{0.0f};
    glm::vec3 localDirection = RandomDirection();
    // Shape coordinates are relative to the emitter unless the Mesh case switches to the mesh's
    // own transform.
    const Transform* space = &GetTransform();
    switch (Shape) {
    case ParticleShape::Sphere:
        // The cube root fills the ball evenly by volume: a draw of 0.125 lands at half the radius,
        // which encloses an eighth of the volume.
        localPosition = localDirection * ShapeRadius * std::cbrt(Uniform(0.0f, 1.0f));
        break;
    case ParticleShape::Hemisphere:
        localDirection.y = std::abs(localDirection.y);
        localPosition = localDirection * ShapeRadius * std::cbrt(Uniform(0.0f, 1.0f));
        break;
    case ParticleShape::Cone: {
        // The cone opens along local +Z from a disc in the XY plane. One angle serves both
        // position and tilt, so particles lean away from the axis, and the square root spreads
        // them evenly over the disc.
        const float spread = glm::radians(std::clamp(ConeAngle, 0.0f, 90.0f));
        const float angle = Uniform(0.0f, glm::two_pi<float>());
        const float tilt = Uniform(0.0f, spread);
        localDirection = {std::sin(tilt) * std::cos(angle), std::sin(tilt) * std::sin(angle), std::cos(tilt)};
        localPosition = glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * ShapeRadius * std::sqrt(Uniform(0.0f, 1.0f));
        break;
    }
    case ParticleShape::Box:
        localPosition = glm::vec3(Uniform(-0.5f, 0.5f), Uniform(-0.5f, 0.5f), Uniform(-0.5f, 0.5f)) * ShapeRadius * 2.0f;
        break;
    case ParticleShape::Mesh:
        if (areas) {
            const MeshRenderer& renderer = *ShapeMesh;
            const auto& indices = renderer.SharedMesh->Indices;
            const auto& positions = renderer.DeformedPositions();
            const auto& normals = renderer.DeformedNormals();
            const float pick = Uniform(0.0f, areas->back());
            // Larger triangles cover more of the range and are chosen more often: with {1, 4}, a
            // pick of 0.5 gives triangle 0 and 2 gives triangle 1. The limit keeps the index
            // inside the table.
            const std::size_t triangle = std::min<std::size_t>(
                std::lower_bound(areas->begin(), areas->end(), pick) - areas->begin(), areas->size() - 1);
            float u = Uniform(0.0f, 1.0f);
            float v = Uniform(0.0f, 1.0f);
            // Folds the far half of the parallelogram back into the triangle: (0.8, 0.6) becomes
            // (0.2, 0.4).
            if (u + v > 1.0f) {
                u = 1.0f - u;
                v = 1.0f - v;
            }
            const std::uint32_t ia = indices[triangle * 3], ib = indices[triangle * 3 + 1], ic = indices[triangle * 3 + 2];
            localPosition = positions[ia] + (positions[ib] - positions[ia]) * u + (positions[ic] - positions[ia]) * v;
            const glm::vec3 normal = normals[ia] + normals[ib] + normals[ic];
            // Corner normals that cancel out have no direction to normalise, so the random one
            // stays.
            localDirection = glm::length(normal) > 1e-6f ? glm::normalize(normal) : localDirection;
            space = &renderer.GetTransform();
        }
        break;
    }

    Particle particle;
    // Goes through world space first, since the mesh may have a different transform from the
    // emitter; local simulation then converts back into the emitter's space.
    glm::vec3 position = space->TransformPoint(localPosition);
    glm::vec3 direction = glm::normalize(space->TransformDirection(localDirection));
    if (SimulationSpace == ParticleSpace::Local) {
        position = GetTransform().InverseTransformPoint(position);
        direction = glm::normalize(GetTransform().InverseTransformDirection(direction));
    }
    particle.Position = position;
    particle.Velocity = direction * Uniform(StartSpeed.x, StartSpeed.y);
    // A lifetime above zero keeps Age / Lifetime valid in ColorOf and SizeOf, even if the range is
    // set to zero.
    particle.Lifetime = std::max(1e-3f, Uniform(StartLifetime.x, StartLifetime.y));
    particle.Size = Uniform(StartSize.x, StartSize.y);
    particle.Rotation = Uniform(0.0f, glm::two_pi<float>());
    // Stored per particle, so changing the system's StartColor later affects new particles only.
    particle.StartColor = StartColor;
    particles_.push_back(particle);
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    const Color over = ColorOverLifetime.Evaluate(particle.Age / particle.Lifetime);
    return {particle.StartColor.r * over.r, particle.StartColor.g * over.g, particle.StartColor.b * over.b,
            particle.StartColor.a * over.a};
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
    if (SizeOverLifetime.Keys().empty())
        return particle.Size;
    // A curve dipping below zero hides the particle instead of giving it a negative size.
    return particle.Size * std::max(0.0f, SizeOverLifetime.Evaluate(particle.Age / particle.Lifetime));
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const
{
    return SimulationSpace == ParticleSpace::Local ? GetTransform().TransformPoint(particle.Position) : particle.Position;
}

// Enum names are listed in the order of their enumerators. ParticleMaterial is exposed under the
// shorter name Material.
void ParticleSystem::Register(Registry& registry)
{
    registry.Enum<ParticleShape>({"Sphere", "Hemisphere", "Cone", "Box", "Mesh"});
    registry.Enum<ParticleSpace>({"Local", "World"});
    registry.Record<ParticleBurst>("ParticleBurst").Field("Time", &ParticleBurst::Time).Field("Count", &ParticleBurst::Count);
    registry.Component<ParticleSystem>("ParticleSystem")
        .Field("PlayOnAwake", &ParticleSystem::PlayOnAwake)
        .Field("Looping", &ParticleSystem::Looping)
        .Field("Duration", &ParticleSystem::Duration)
        .Field("StartLifetime", &ParticleSystem::StartLifetime)
        .Field("StartSpeed", &ParticleSystem::StartSpeed)
        .Field("StartSize", &ParticleSystem::StartSize)
        .Field("StartColor", &ParticleSystem::StartColor)
        .Field("ColorOverLifetime", &ParticleSystem::ColorOverLifetime)
        .Field("SizeOverLifetime", &ParticleSystem::SizeOverLifetime)
        .Field("GravityModifier", &ParticleSystem::GravityModifier)
        .Field("Drag", &ParticleSystem::Drag)
        .Field("EmissionRate", &ParticleSystem::EmissionRate)
        .Field("Bursts", &ParticleSystem::Bursts)
        .Field("MaxParticles", &ParticleSystem::MaxParticles)
        .Field("Shape", &ParticleSystem::Shape)
        .Field("ShapeRadius", &ParticleSystem::ShapeRadius)
        .Field("ConeAngle", &ParticleSystem::ConeAngle)
        .Field("ShapeMesh", &ParticleSystem::ShapeMesh)
        .Field("SimulationSpace", &ParticleSystem::SimulationSpace)
        .Field("SimulationSpeed", &ParticleSystem::SimulationSpeed)
        .Field("UseUnscaledTime", &ParticleSystem::UseUnscaledTime)
        .Field("Material", &ParticleSystem::ParticleMaterial)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

}
