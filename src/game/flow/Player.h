#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"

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

    void Awake() override;

    void Damaged(float amount);
    void Dead();
    void Revive();
    void RestartScene();

    static void Register(engine::Registry& registry);
};

}
