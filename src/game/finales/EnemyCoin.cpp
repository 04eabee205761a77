/*
 * Runs a coin runner from its first step to its win or death. SetToMove starts it; each fixed step
 * then turns it to the player, moves it and checks the distance, and coming close enough leads to
 * Win. Hits arrive through two interface entries that both end in Damage(float), which calls Dead
 * when health runs out. Win stops the run but leaves the runner alive, so it can still be shot for
 * its coins.
 */
#include "game/finales/EnemyCoin.h"

#include <glm/geometric.hpp>

#include "game/enemies/EnemyAnimationController.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/flow/Player.h"
#include "game/hud/KillCoinsFlight.h"
#include "game/shooting/Bulet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
// Coins pop out of a runner's chest.
constexpr float kRunnerCoinsHeight = 1.1f;
}

void EnemyCoin::FixedUpdate()
{
    // isAlive is this class's own flag, while Alive is inherited; either one being false stops the
    // run.
    if (isAlive && Alive && NeedMove)
        Move();
}

void EnemyCoin::SetToMove()
{
    NeedMove = true;
    if (EnemyAnimationController* animation = animcontrol.Get())
        animation->SetMove();
}

float EnemyCoin::DistanceToPlayer() const
{
    Player* player = Player::Instance();
    // With no player the distance is huge, so the range check cannot count as a win.
    return player ? glm::distance(GetTransform().Position(), player->GetTransform().Position()) : 1e9f;
}

void EnemyCoin::Move()
{
    Player* player = Player::Instance();
    if (!player)
        return;
    engine::Transform& transform = GetTransform();
    const glm::vec3 offset = transform.Position() - player->GetTransform().Position();
    const float distance = glm::length(offset);
    // A runner standing on the player gets a zero direction instead of a division by almost zero.
    const glm::vec3 d = distance <= 1e-5f ? glm::vec3(0.0f) : offset / distance;
    // Height is dropped without normalising again, so a height difference slows the run: an offset
    // of (0, 3, 4) leaves 0.8 of MoveSpeed.
    const glm::vec3 ahead(-d.x, 0.0f, -d.z);
    if (glm::dot(ahead, ahead) > 1e-10f)
        transform.SetRotation(engine::LookRotation(ahead));
    if (distance > ShootDistance)
        transform.SetPosition(transform.Position() + ahead * MoveSpeed * engine::Time::FixedDeltaTime());
    CheckDistance();
}

void EnemyCoin::CheckDistance()
{
    if (DistanceToPlayer() < ShootDistance)
        Win();
}

void EnemyCoin::Win()
{
    if (!isAlive)
        return;
    // Ends the calls from FixedUpdate, which would otherwise raise OnWin on every step spent in
    // range.
    NeedMove = false;
    if (EnemyAnimationController* animation = animcontrol.Get())
        animation->SetWin();
    OnWin.Invoke();
}

void EnemyCoin::Damage(Bulet& bulet, const glm::vec3&, const glm::vec3&)
{
    bulet.GetTransform().SetParent(&GetTransform(), true);
    bulet.DisableBulletFisics();
    Damage(bulet.Damage);
}

void EnemyCoin::DamageSimple(float amount)
{
    engine::Log::Error("DamagedSimple");
    Damage(amount);
}

void EnemyCoin::Damage(float amount)
{
    if (!IsAlive())
        return;
    Health -= amount;
    // From 100 health, two hits of 60 leave 40 and then -20, and the second one kills.
    if (Health <= 0.0f)
        Dead();
}

void EnemyCoin::Dead()
{
    if (!isAlive)
        return;
    // Set before the listeners run, so a repeated call to Dead returns early and the coins are
    // paid once.
    isAlive = false;
    if (engine::GameObject* label = MoneyText.Get()) {
        label->SetActive(true);
        // The label and the burst leave the runner's hierarchy so that they are not destroyed with
        // it.
        label->GetTransform().SetParent(GetTransform().Parent(), true);
    }
    if (engine::GameObject* burst = DeadParticles.Get()) {
        burst->GetTransform().SetParent(nullptr, true);
        burst->SetActive(true);
    }
    WasDead.Invoke();
    ObjectiveFinish();
    InGameMoneyHelper::IncreseMoneySimple(MoneyPrice);
    KillCoinsFlight::FlyFrom(GetTransform().Position() + glm::vec3(0.0f, kRunnerCoinsHeight, 0.0f));
    GetEngine().Destroy(Object(), DestroyCharacterTime);
}

void EnemyCoin::Register(engine::Registry& registry)
{
    registry.Component<EnemyCoin>("EnemyCoin")
        .Inherits<IObjective>()
        .Field("MoveSpeed", &EnemyCoin::MoveSpeed)
        .Field("NeedMove", &EnemyCoin::NeedMove)
        .Field("isAlive", &EnemyCoin::isAlive)
        .Field("DestroyCharacterTime", &EnemyCoin::DestroyCharacterTime)
        .Field("ShootDistance", &EnemyCoin::ShootDistance)
        .Field("animcontrol", &EnemyCoin::animcontrol)
        .Field("WasDead", &EnemyCoin::WasDead)
        .Field("MoneyPrice", &EnemyCoin::MoneyPrice)
        .Field("Health", &EnemyCoin::Health)
        .Field("OnWin", &EnemyCoin::OnWin)
        .Field("MoneyText", &EnemyCoin::MoneyText)
        .Field("DeadParticles", &EnemyCoin::DeadParticles)
        .Method("SetToMove", &EnemyCoin::SetToMove)
        .Method("Win", &EnemyCoin::Win)
        .Method("WasAtShootingDistance", &EnemyCoin::WasAtShootingDistance)
        .Method("Dead", &EnemyCoin::Dead);
}

}
