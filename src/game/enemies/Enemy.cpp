/*
 * Drives an enemy from its arena's start to its death or victory. SetMove raises NeedMove, after
 * which each FixedUpdate turns and walks it towards the player, tries an attack in range and
 * checks whether the player has died. Death arrives from the part set's WasKilled event or from
 * DeadBySoska, and both end in Dead. Win and Dead each clear isAlive, which stops movement and
 * pending blows.
 */
#include "game/enemies/Enemy.h"

#include <glm/geometric.hpp>

#include "game/enemies/EnemyAnimationController.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/flow/Player.h"
#include "game/hud/HeadshootCounter.h"
#include "game/hud/KillCoinsFlight.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
// Coins pop out of the chest rather than the feet.
constexpr float kCoinsHeight = 1.2f;
}

void Enemy::Start()
{
    if (Parts)
        Parts->WasKilled.AddListener(*this, [this] { Dead(); });
}

void Enemy::FixedUpdate()
{
    if (!isAlive || !Alive || !NeedMove)
        return;
    Move();
    CheckWin();
}

void Enemy::SetMove()
{
    if (animcontrol)
        animcontrol->SetMove();
    NeedMove = true;
}

float Enemy::DistanceToPlayer() const
{
    const Player* player = Player::Instance();
    return player ? glm::distance(GetTransform().Position(), player->GetTransform().Position()) : 0.0f;
}

void Enemy::Move()
{
    const Player* player = Player::Instance();
    if (!player)
        return;
    const glm::vec3 offset = GetTransform().Position() - player->GetTransform().Position();
    const float distance = glm::length(offset);
    // Standing on the player's exact position would divide by zero; the zero vector used instead
    // also skips the turn below.
    const glm::vec3 d = distance < 0.00001f ? glm::vec3(0.0f) : offset / distance;
    // Height is dropped after normalising, so a height difference shortens the step: an offset of
    // (3, 4, 0) gives d (0.6, 0.8, 0) and 0.6 of MoveSpeed along the ground.
    const glm::vec3 towards(-d.x, 0.0f, -d.z);
    if (glm::length(towards) > 0.0f)
        GetTransform().SetRotation(engine::LookRotation(towards));
    if (distance > ShootDistance)
        GetTransform().Translate(MoveSpeed * engine::Time::FixedDeltaTime() * towards);
    CheckDistance();
}

void Enemy::CheckDistance()
{
    if (Player::Instance() && DistanceToPlayer() < ShootDistance)
        TrayToAtack();
}

void Enemy::TrayToAtack()
{
    // Starting from -10, a delay of 2 has already run out when the level loads, so the first
    // attack comes as soon as the player is in range. A delay of 12 would hold it back until 2
    // seconds have passed.
    if (engine::Time::TimeSinceLevelLoad() <= oldAtackTime_ + AtackDelay)
        return;
    oldAtackTime_ = engine::Time::TimeSinceLevelLoad();
    Atack();
}

void Enemy::Atack()
{
    if (!Alive)
        return;
    // Set here as well because Atack is also registered as a method, so a direct call restarts the
    // delay too.
    oldAtackTime_ = engine::Time::TimeSinceLevelLoad();
    if (animcontrol && (!Parts || Parts->CanAtack()))
        animcontrol->SetAtack();
    // The blow lands after the wind-up whether or not the attack could be shown.
    Invoke("ApplyDamage", 0.8f);
}

void Enemy::ApplyDamage()
{
    // Checked again because the enemy may have died or won during the wind-up.
    if (!Alive || !isAlive || Damage <= 0.0f)
        return;
    if (Player* player = Player::Instance())
        player->DamagedBy(Damage, GetTransform());
}

void Enemy::CheckWin()
{
    const Player* player = Player::Instance();
    if (player && !player->IsAlive)
        Win();
}

void Enemy::Win()
{
    // With isAlive cleared, a later Dead returns at once, so an enemy that has won pays no coins.
    isAlive = false;
    if (animcontrol)
        animcontrol->SetWin();
}

void Enemy::Dead()
{
    if (!isAlive)
        return;
    // Cleared before WasDead is raised, so a listener that leads back here cannot pay the price
    // twice.
    isAlive = false;
    GetEngine().Destroy(Object(), DestroyCharacterTime);
    WasDead.Invoke();
    ObjectiveFinish();
    InGameMoneyHelper::EnemyWasKilled(MoneyPrice);
    KillCoinsFlight::FlyFrom(GetTransform().Position() + glm::vec3(0.0f, kCoinsHeight, 0.0f));
}

// The bonus goes through the part set's death where there is one, so that a blast reaching the
// swallowed enemy a moment later finds the set dead and counts no second bonus.
void Enemy::DeadBySoska()
{
    if (!isAlive)
        return;
    if (Parts && Parts->Alive) {
        Parts->SimpleDamageDeadCharacter();
        // If the set's death has already reached Dead through WasKilled, this call returns at the
        // isAlive check.
        Dead();
        return;
    }
    HeadshootCounter::AddedBonus(GetTransform().Position());
    Dead();
}

void Enemy::Register(engine::Registry& registry)
{
    registry.Component<Enemy>("Enemy")
        .Inherits<IObjective>()
        .Field("Parts", &Enemy::Parts)
        .Field("MoveSpeed", &Enemy::MoveSpeed)
        .Field("NeedMove", &Enemy::NeedMove)
        .Field("isAlive", &Enemy::isAlive)
        .Field("DestroyCharacterTime", &Enemy::DestroyCharacterTime)
        .Field("ShootDistance", &Enemy::ShootDistance)
        .Field("Damage", &Enemy::Damage)
        .Field("AtackDelay", &Enemy::AtackDelay)
        .Field("animcontrol", &Enemy::animcontrol)
        .Field("WasDead", &Enemy::WasDead)
        .Field("MoneyPrice", &Enemy::MoneyPrice)
        .Method("SetMove", &Enemy::SetMove)
        .Method("Atack", &Enemy::Atack)
        .Method("ApplyDamage", &Enemy::ApplyDamage)
        .Method("Win", &Enemy::Win)
        .Method("Dead", &Enemy::Dead)
        .Method("DeadBySoska", &Enemy::DeadBySoska);
}

}
