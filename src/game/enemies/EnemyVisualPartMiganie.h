#pragma once
#include "game/enemies/EnemyPartVisualBase.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}

namespace game {

// A part that pulses, faster the more it is hurt, with particles that speed up alongside.
class EnemyVisualPartMiganie : public EnemyPartVisualBase {
public:
    engine::Ref<engine::ParticleSystem> Particles;
    engine::Ref<engine::MeshRenderer> Mesh;
    float MeshMax = 100.0f;
    // Pulse shape over the clock; the clock loops over the curve's length.
    engine::Curve Animation;
    float Speed = 10.0f;
    // The pop effect, left where the part burst.
    engine::Ref<engine::GameObject> BabumParticles;

    void Start() override;
    void Update() override;

    void Set();
    void WasDamaged(float Amunt) override;
    void Dead() override;
    float PulseClock() const { return curentValue_; }

    static void Register(engine::Registry& registry);

private:
    float particleMaxSimulationSpeed_ = 10.0f;
    float curentValue_ = 0.0f;
    float speedMax_ = 10.0f;
};

}
