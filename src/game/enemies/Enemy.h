#pragma once
#include "game/route/IObjective.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace game {

class EnemyAnimationController;
class EnemyPartControllerBase;

// An objective that walks at the player once its arena is reached, attacks in range, celebrates
// when the player dies, and is done when its part set dies, paying its price into the run's tally.
class Enemy : public IObjective {
public:
    engine::Ref<EnemyPartControllerBase> Parts;
    float MoveSpeed = 0.0f;
    bool NeedMove = false;
    bool isAlive = true;
    float DestroyCharacterTime = 2.0f;
    float ShootDistance = 3.0f;
    float Damage = 100.0f;
    float AtackDelay = 0.0f;
    engine::Ref<EnemyAnimationController> animcontrol;
    engine::SceneEvent WasDead;
    int MoneyPrice = 5;

    void Start() override;
    void FixedUpdate() override;

    bool IsAlive() const override { return isAlive; }
    void IsOnThisArena() override { SetMove(); }
    // Death by the swallow power-up: a bonus kill.
    virtual void DeadBySoska();

    void SetMove();
    void Move();
    void CheckDistance();
    void TrayToAtack();
    void Atack();
    void ApplyDamage();
    void CheckWin();
    void Win();
    void Dead();

    static void Register(engine::Registry& registry);

private:
    float DistanceToPlayer() const;
    // An enemy waiting for its arena rests (see EnemyPartControllerBase::Rest) once it stands.
    engine::Sequence RestOnceStanding();

    float oldAtackTime_ = -10.0f;
};

}
