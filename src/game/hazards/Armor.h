#pragma once
#include "game/shooting/IDamagiable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// A shield an enemy holds: a dart that hits it hurts nothing behind it; a breakable shield breaks
// into its pieces at once under a dart, and a moment later under a blast.
class Armor : public engine::Component, public IDamagiable {
public:
    bool DestroyOnShoot = true;
    // The broken pieces, inactive under the shield.
    engine::Ref<engine::GameObject> EnablePart;

    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override;
    void SetDead();
    void SetDeadLate();
    void ResetPosition();

    static void Register(engine::Registry& registry);

private:
    void PlacePieces();
};

}
