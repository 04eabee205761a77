#pragma once
#include "game/route/IObjective.h"
#include "game/shooting/IDamagiable.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
class MeshRenderer;
class Registry;
}

namespace game {

class MovingController;

// A deflated boat at an arena: a dart inflates it once the player is there, which finishes the
// arena; when the rider then touches it, it rides along with the rider until an exit trigger.
class Boat : public IObjective, public IDamagiable {
public:
    // Blend shape 0 is the deflated boat, 1 the inflated one.
    engine::Ref<engine::MeshRenderer> skined;
    engine::SceneEvent OnInflareFinished;
    // Has the boolean "umflate".
    engine::Ref<engine::Animator> anim;
    bool IsActiveToDamage = false;

    void IsOnThisArena() override { IsActiveToDamage = true; }
    void SetDamagiable() { IsActiveToDamage = true; }
    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override {}
    void SetToInflare();
    void InSinflata();
    void OnTriggerEnter(engine::Collider& other) override;
    void SetInside(MovingController& controller);
    void exitPLayer();
    // 0 deflated .. 1 inflated: the inflation clip's events drive the shape through it.
    void SetSkinedMeshInfo(float amount);

    bool IsInflated() const { return WasInflata_; }
    bool IsCarried() const { return Used_; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence GoInflare();

    bool WasInflata_ = false;
    bool WasDamaged_ = false;
    bool Used_ = false;
};

}
