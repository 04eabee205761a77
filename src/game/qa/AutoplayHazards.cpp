#include "game/qa/AutoplayHazards.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/enemies/Enemy.h"
#include "game/flow/GameManager.h"
#include "game/flow/Player.h"
#include "game/hazards/Armor.h"
#include "game/hazards/PiggyCoinBonus.h"
#include "game/hazards/PturBullet.h"
#include "game/hazards/SaveMeDamage.h"
#include "game/hazards/TNT.h"
#include "game/hud/HeadshootCounter.h"
#include "game/powerups/RocketPowerUp.h"
#include "game/powerups/SoskaPowerUp.h"
#include "game/powerups/TntPowerUp.h"
#include "game/powerups/UfoBullet.h"
#include "game/qa/BotAimMemory.h"
#include "game/shooting/Bulet.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootingLogicMachineGun.h"
#include "game/shooting/SyringeSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace game {
namespace {

constexpr const char* kHazardBotCatalogue = "shooting/SyringeSkins";
// A prop aimed at is left alone this long (game seconds) while its dart flies; a rocket sooner.
constexpr float kHazardBotRetarget = 2.0f;
constexpr float kHazardBotRocketRetarget = 0.45f;
// Props further than this from the rider are not worth a dart yet.
constexpr float kHazardBotReach = 26.0f;
// A hostage or shield this near the dart's line is in its way (hand shake and the dart's width).
constexpr float kHazardBotClearance = 0.6f;
// A shield's board reaches this far from its centre.
constexpr float kHazardBotShieldClearance = 0.85f;
// A barrel pays when it would take at least this many walking enemies with it.
constexpr int kHazardBotBarrelCrowd = 2;

const SyringeSkinData* HazardBotCatalogue()
{
    if (const SyringeSkinSetter* setter = SyringeSkinSetter::Instance(); setter && setter->Skins)
        return setter->Skins.Get();
    return engine::Assets().Data<SyringeSkinData>(kHazardBotCatalogue).Get();
}

float DistanceToSegment(const glm::vec3& point, const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 line = to - from;
    const float length2 = glm::dot(line, line);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(point - from, line) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, from + line * t);
}

bool WalksNear(const Enemy& enemy, const glm::vec3& point, float radius)
{
    return enemy.isAlive && enemy.NeedMove && glm::distance(enemy.GetTransform().Position(), point) < radius;
}

}

bool AutoplayHazards::ChoosePowerUp(int number, std::string& error)
{
    const SyringeSkinData* catalogue = HazardBotCatalogue();
    const int count = catalogue ? static_cast<int>(catalogue->PowerUp.size()) : 0;
    if (!catalogue || !catalogue->PowerUpAt(number - 1)) {
        error = "--power-up needs a number from 1 to " + std::to_string(count) + ", not " + std::to_string(number);
        return false;
    }
    powerUp_ = number - 1;
    return true;
}

// The flow clears the slot as a level starts, so the power-up goes in after that, before the tap.
void AutoplayHazards::GiveWhenWaiting()
{
    GameManager* manager = GameManager::Instance();
    if (powerUp_ < 0 || !manager || !manager->IsWaitingForTap() || givenIn_.Get() == manager)
        return;
    givenIn_ = manager;
    SyringeSkinSetter::SelectPowerUp(powerUp_);
}

void AutoplayHazards::NewLevel(engine::Component& owner)
{
    used_.clear();
    bonusKills_ = 0;
    if (listening_)
        return;
    listening_ = true;
    HeadshootCounter::WasBonusNumberChanged().Add(owner, [this](int, glm::vec3) { ++bonusKills_; });
}

// However the power-up came (an offer, the command line, a stop of the level), the dart or the gun in
// hand shows it; a level that changes power-ups on the way reports each, in the order they came.
void AutoplayHazards::NotePowerUp(const Bulet* held)
{
    const ShootController* shooter = ShootController::Instance();
    std::string name;
    if (shooter && dynamic_cast<const ShootingLogicMachineGun*>(shooter->ActoalShooting.Get()))
        name = "MachineGun";
    else if (!held)
        return;
    else if (held->GetComponent<TntPowerUp>())
        name = "Dynamite";
    else if (held->GetComponent<RocketPowerUp>())
        name = "Rocket";
    else if (held->GetComponent<SoskaPowerUp>())
        name = "Swallow";
    else if (held->GetComponent<UfoBullet>())
        name = "Ufo";
    if (!name.empty() && ("+" + used_ + "+").find("+" + name + "+") == std::string::npos)
        used_ += (used_.empty() ? "" : "+") + name;
}

// Rockets in flight first (they hurt), then piggy banks not yet inflating (their arena waits for
// them), then barrels among enough walking enemies to pay.
bool AutoplayHazards::PickTarget(engine::Engine& engine, const glm::vec3& from, float now, BotAimMemory& aimed, const BotThrow& thrown)
{
    const Player* player = Player::Instance();
    if (!player)
        return false;
    const glm::vec3 rider = player->GetTransform().Position();
    const auto take = [&](const void* prop, const engine::GameObject& body, float retarget) {
        const BotTarget target = BotTarget::On(body);
        if (Blocked(from, target.Point) || !thrown(target))
            return false;
        aimed.Aimed(prop, now, retarget);
        return true;
    };
    for (PturBullet* rocket : engine.FindComponents<PturBullet>())
        if (rocket->IsFlying() && aimed.Fresh(rocket, now) && take(rocket, rocket->Object(), kHazardBotRocketRetarget))
            return true;
    for (PiggyCoinBonus* piggy : engine.FindComponents<PiggyCoinBonus>())
        if (!piggy->Exploded && !piggy->IsInflating() && aimed.Fresh(piggy, now) &&
            glm::distance(piggy->GetPosition(), rider) < kHazardBotReach && take(piggy, piggy->Object(), kHazardBotRetarget))
            return true;
    const std::vector<Enemy*> enemies = engine.FindComponents<Enemy>();
    for (TNT* barrel : engine.FindComponents<TNT>()) {
        const glm::vec3 at = barrel->GetTransform().Position();
        const auto near = std::count_if(enemies.begin(), enemies.end(), [&](const Enemy* enemy) { return WalksNear(*enemy, at, barrel->Radius); });
        if (!barrel->Exploded && barrel->CurentHealth >= barrel->MaxHealth && near >= kHazardBotBarrelCrowd && aimed.Fresh(barrel, now) &&
            take(barrel, barrel->Object(), kHazardBotRetarget))
            return true;
    }
    return false;
}

void AutoplayHazards::Survey(engine::Engine& engine)
{
    obstacles_.clear();
    for (const SaveMeDamage* hostage : engine.FindComponents<SaveMeDamage>())
        for (const engine::Collider* collider : hostage->Object().GetComponentsInChildren<engine::Collider>())
            obstacles_.emplace_back(collider->GetTransform().Position(), kHazardBotClearance + 0.3f);
    for (const Armor* shield : engine.FindComponents<Armor>())
        obstacles_.emplace_back(shield->GetTransform().Position(), kHazardBotShieldClearance);
}

bool AutoplayHazards::Blocked(const glm::vec3& from, const glm::vec3& to) const
{
    return std::any_of(obstacles_.begin(), obstacles_.end(),
                       [&](const auto& obstacle) { return DistanceToSegment(obstacle.first, from, to) < obstacle.second; });
}

// When no part of any enemy can be reached around the shields, a shield that breaks is worth a dart.
bool AutoplayHazards::ShieldToBreak(engine::Engine& engine, float now, BotAimMemory& aimed, const BotThrow& thrown)
{
    for (Armor* shield : engine.FindComponents<Armor>()) {
        const Enemy* bearer = shield->GetComponentInParent<Enemy>();
        if (!shield->DestroyOnShoot || !bearer || !bearer->NeedMove || !aimed.Fresh(shield, now))
            continue;
        if (!thrown(BotTarget::On(shield->Object())))
            continue;
        aimed.Aimed(shield, now, kHazardBotRetarget);
        return true;
    }
    return false;
}

}
