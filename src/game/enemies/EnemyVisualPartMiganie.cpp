/*
 * Drives a looping pulse on a mesh blend shape and quickens it with damage. Update advances a
 * clock by Speed and samples the curve through Looped, while WasDamaged sets both Speed and the
 * particles' simulation speed. Dead releases the pop effect and destroys the object.
 */
#include "game/enemies/EnemyVisualPartMiganie.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {

float Looped(const engine::Curve& curve, float clock)
{
    if (curve.Keys().empty())
        return 0.0f;
    const float start = curve.Keys().front().Time;
    const float length = curve.Keys().back().Time - start;
    // A single key has no length to loop over; returning here keeps a zero divisor out of fmod.
    if (length <= 0.0f)
        return curve.Evaluate(start);
    // With keys from 0.5 to 2.5 the length is 2, so clock 3 leaves 1 and samples the curve at 1.5.
    return curve.Evaluate(start + std::fmod(clock, length));
}

}

void EnemyVisualPartMiganie::Start()
{
    // A mesh chosen in the template wins over the one on this object.
    if (!Mesh)
        Set();
}

void EnemyVisualPartMiganie::Set()
{
    Mesh = GetComponent<engine::MeshRenderer>();
}

void EnemyVisualPartMiganie::WasDamaged(float Amunt)
{
    // Over-damage arrives above 1 and is held at 1, so the speeds stay within their maximum.
    const float a = std::clamp(Amunt, 0.0f, 1.0f);
    // Runs from 1 unhurt to speedMax_ at full damage: with 10, an Amunt of 0.5 gives 0.5 * 9 + 1 =
    // 5.5.
    Speed = a * (speedMax_ - 1.0f) + 1.0f;
    if (Particles)
        Particles->SimulationSpeed = a * (particleMaxSimulationSpeed_ - 1.0f) + 1.0f;
}

void EnemyVisualPartMiganie::Update()
{
    // Speed scales the increment rather than the clock, so a change alters the pace without a jump
    // in the pulse.
    curentValue_ += engine::Time::DeltaTime() * Speed;
    if (Mesh)
        Mesh->SetBlendShapeWeight(0, MeshMax * Looped(Animation, curentValue_));
}

void EnemyVisualPartMiganie::Dead()
{
    if (Particles)
        Particles->Object().SetActive(false);
    if (BabumParticles) {
        // Detached first, so the effect is not destroyed along with this object.
        BabumParticles->GetTransform().SetParent(nullptr);
        BabumParticles->SetActive(true);
    }
    GetEngine().Destroy(Object());
}

void EnemyVisualPartMiganie::Register(engine::Registry& registry)
{
    registry.Component<EnemyVisualPartMiganie>("EnemyVisualPartMiganie")
        .Inherits<EnemyPartVisualBase>()
        .Field("ParticleMaxSimulationSpeed", &EnemyVisualPartMiganie::particleMaxSimulationSpeed_)
        .Field("Particles", &EnemyVisualPartMiganie::Particles)
        .Field("Mesh", &EnemyVisualPartMiganie::Mesh)
        .Field("MeshMax", &EnemyVisualPartMiganie::MeshMax)
        .Field("Animation", &EnemyVisualPartMiganie::Animation)
        .Field("Speed", &EnemyVisualPartMiganie::Speed)
        .Field("SpeedMax", &EnemyVisualPartMiganie::speedMax_)
        .Field("BabumParticles", &EnemyVisualPartMiganie::BabumParticles)
        .Method("Set", &EnemyVisualPartMiganie::Set);
}

}
