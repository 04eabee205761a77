/*
 * Declares a runner that is both a route objective and a damage target, with its tuning values and
 * scene events open to registration.
 */
#pragma once
#include <glm/vec3.hpp>

#include "game/route/IObjective.h"
#include "game/shooting/IDamagiable.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

class EnemyAnimationController;

// A coin runner of the helicopter finale: runs straight at the player, dies for its coins, and
// wins when it gets close enough.
class EnemyCoin : public IObjective, public IDamagiable {
public:
    float MoveSpeed = 4.0f;
    // While false the runner stands still; SetToMove raises it and Win clears it.
    bool NeedMove = false;
    bool isAlive = true;
    float DestroyCharacterTime = 2.0f;
    // Serves as both the distance where the approach stops and the one below which the runner
    // wins.
    float ShootDistance = 3.0f;
    engine::Ref<EnemyAnimationController> animcontrol;
    engine::SceneEvent WasDead;
    int MoneyPrice = 5;
    float Health = 100.0f;
    engine::SceneEvent OnWin;
    engine::Ref<engine::GameObject> MoneyText;
    engine::Ref<engine::GameObject> DeadParticles;

    void FixedUpdate() override;

    void SetToMove();
    void Move();
    void CheckDistance();
    void Win();
    void WasAtShootingDistance() { Win(); }
    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override;
    // Both interface entries end here, so health is reduced in one place.
    void Damage(float amount);
    void Dead();

    static void Register(engine::Registry& registry);

private:
    float DistanceToPlayer() const;
};

}
