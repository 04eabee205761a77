/*
 * Holds the player's health and alive flag and tells listeners and the GameManager about hits,
 * death and revival. Damaged and DamagedBy both go through TakeHit, which calls Dead once health
 * is used up. IsAlive guards the way in: hits and Dead need it true, Revive needs it false, so
 * each change of state runs once.
 */
#include "game/flow/Player.h"

#include "game/Instance.h"
#include "game/flow/GameManager.h"
#include "game/route/IObjective.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
constexpr float kReviveHealth = 200.0f;
}

Player* Player::Instance() { return InstanceOf<Player>(); }

void Player::Awake()
{
    SetInstance(this);
    // Copies the health held at this moment; later hits and Revive leave MaxHp as it is.
    MaxHp = CurentHealth;
}

void Player::Damaged(float amount) { TakeHit(amount, nullptr); }

void Player::DamagedBy(float amount, engine::Transform& source) { TakeHit(amount, &source); }

void Player::TakeHit(float amount, engine::Transform* source)
{
    if (!IsAlive)
        return;
    // A won level is over: an enemy still swinging during the win delay hurts nobody.
    if (const GameManager* manager = GameManager::Instance(); manager && manager->HasWon())
        return;
    // Stored before the notifications, so listeners of WasHited and WasKilled read the source of
    // this hit; a null source clears the previous one.
    LastHitBy = engine::Ref<engine::Transform>(source);
    CurentHealth -= amount;
    WasHited.Raise();
    // Health is not clamped: 30 left and a hit of 50 gives -20, which still counts as death.
    if (CurentHealth <= 0.0f)
        Dead();
}

void Player::Dead()
{
    if (!IsAlive)
        return;
    // Cleared before WasKilled is raised, so a listener that deals damage or calls Dead again
    // returns at once.
    IsAlive = false;
    WasKilled.Raise();
    if (GameManager* manager = GameManager::Instance())
        manager->Lose();
}

// Only a dead player is revived: a second advert callback must not skip the arena being fought.
void Player::Revive()
{
    if (IsAlive)
        return;
    // A fixed amount, whatever MaxHp holds.
    CurentHealth = kReviveHealth;
    IsAlive = true;
    if (GameManager* manager = GameManager::Instance())
        manager->Revived();
    if (MovingController* mover = MovingController::Instance())
        if (MovingArena* arena = mover->ActualArena.Get()) {
            // The objectives are marked first, so the arena sees none of them alive when it is
            // told it is finished.
            for (const engine::Ref<IObjective>& objective : arena->Objectives)
                if (objective)
                    objective->Alive = false;
            arena->ArenaIsFinish();
        }
    OnRevied.Raise();
}

void Player::RestartScene() { GetEngine().LoadScene(0); }

void Player::Register(engine::Registry& registry)
{
    registry.Component<Player>("Player")
        .Field("IsAlive", &Player::IsAlive)
        .Field("CurentHealth", &Player::CurentHealth)
        .Method("Damaged", &Player::Damaged)
        .Method("Dead", &Player::Dead)
        .Method("Revive", &Player::Revive)
        .Method("RestartScene", &Player::RestartScene);
}

}
