#pragma once
#include "game/route/IObjective.h"
#include "game/shooting/IDamagiable.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Registry;
}

namespace game {

// A piggy bank an arena waits for: one dart sets it inflating, and when it bursts it pays its coins.
// Blasts and hazards leave it alone.
class PiggyCoinBonus : public IObjective, public IDamagiable {
public:
    // Blend-shape weight per second.
    float SpeedInflare = 2.0f;
    bool Exploded = false;
    // Blend shape 2 shows the inflation.
    engine::Ref<engine::MeshRenderer> Mesh;
    engine::Ref<engine::GameObject> Particles;
    // The coin label shown as it bursts.
    engine::Ref<engine::GameObject> Text;
    int GetedMoney = 200;

    void Update() override;

    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override {}
    void Animate() { isHided_ = true; }
    void GoExplode();

    bool IsInflating() const { return isHided_; }
    float CurentInflareValue() const { return curentInflareValue_; }

    static void Register(engine::Registry& registry);

private:
    bool isHided_ = false;
    float curentInflareValue_ = 0.0f;
};

}
