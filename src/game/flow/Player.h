#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// The player's health: hits from enemies, death, and the revive after a watched advert.
class Player : public engine::Component {
public:
    static Player* Instance();

    bool IsAlive = true;
    float CurentHealth = 200.0f;
    float MaxHp = 0.0f;
    engine::Notification<> WasHited;
    engine::Notification<> WasKilled;
    engine::Notification<> OnRevied;
    // Who dealt the last hit (the killer once dead); empty when the hit had no one behind it.
    engine::Ref<engine::Transform> LastHitBy;

    void Awake() override;

    void Damaged(float amount);
    void DamagedBy(float amount, engine::Transform& source);
    void Dead();
    void Revive();
    void RestartScene();

    static void Register(engine::Registry& registry);

private:
    void TakeHit(float amount, engine::Transform* source);
};

}
