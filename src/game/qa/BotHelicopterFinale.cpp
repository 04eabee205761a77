#include "game/qa/BotHelicopterFinale.h"

#include <glm/geometric.hpp>

#include "game/enemies/Enemy.h"
#include "game/finales/EnemyCoin.h"
#include "game/finales/FinishHelicopterObjective.h"
#include "game/flow/Player.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootingLogicMachineGun.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

// Where on a runner the bot aims: its chest.
constexpr float kRunnerChest = 1.1f;
// Frames a held finger may go without the gun firing before the bot lifts it (slow motion spaces
// the physics steps that start the fire over several frames).
constexpr int kUnfiredFramesBeforeRepress = 12;

}

bool BotHelicopterFinale::Present(const engine::Engine& engine)
{
    return engine.FindComponent<FinishHelicopterObjective>() != nullptr;
}

EnemyCoin* BotHelicopterFinale::Nearest(const engine::Engine& engine) const
{
    const Player* player = Player::Instance();
    if (!player)
        return nullptr;
    EnemyCoin* nearest = nullptr;
    float best = 0.0f;
    for (EnemyCoin* runner : engine.FindComponents<EnemyCoin>()) {
        if (!runner->isAlive)
            continue;
        const float distance = glm::distance(runner->GetTransform().Position(), player->GetTransform().Position());
        if (!nearest || distance < best) {
            nearest = runner;
            best = distance;
        }
    }
    return nearest;
}

// The runner nearest the player; with none (the gun taken as a power-up in an ordinary arena), the
// nearest walking enemy.
std::optional<glm::vec3> BotHelicopterFinale::Target(const engine::Engine& engine) const
{
    if (const EnemyCoin* runner = Nearest(engine))
        return runner->GetTransform().Position();
    const Player* player = Player::Instance();
    std::optional<glm::vec3> nearest;
    for (const Enemy* enemy : engine.FindComponents<Enemy>()) {
        if (!player || !enemy->isAlive || !enemy->NeedMove)
            continue;
        const glm::vec3 at = enemy->GetTransform().Position();
        if (!nearest || glm::distance(at, player->GetTransform().Position()) < glm::distance(*nearest, player->GetTransform().Position()))
            nearest = at;
    }
    return nearest;
}

void BotHelicopterFinale::Play(engine::Engine& engine)
{
    const ShootController* shooter = ShootController::Instance();
    const auto* gun = shooter ? dynamic_cast<const ShootingLogicMachineGun*>(shooter->ActoalShooting.Get()) : nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    const FinishHelicopterObjective* finale = engine.FindComponent<FinishHelicopterObjective>();
    if (!gun || !gun->IsActive || !camera || (finale && finale->HasGoneOut())) {
        Lift(engine);
        return;
    }
    const glm::vec2 size = engine::Input::ScreenSize();
    glm::vec2 point = size * glm::vec2(0.5f, 0.45f);
    if (const std::optional<glm::vec3> target = Target(engine)) {
        const glm::vec3 screen = camera->WorldToScreenPoint(*target + glm::vec3(0, kRunnerChest, 0));
        if (screen.z > 0.0f)
            point = glm::vec2(screen.x, screen.y - gun->Padding * size.y);
    }
    point = glm::clamp(point, glm::vec2(1.0f), size - 1.0f);
    engine::Input& input = engine.GetInput();
    if (holding_) {
        // A hold that began with the tap that started the level (or on a screen) never fires: the
        // finger lifts and lands again, as a player's would.
        unfiredFrames_ = gun->Presed() ? 0 : unfiredFrames_ + 1;
        if (unfiredFrames_ > kUnfiredFramesBeforeRepress) {
            Lift(engine);
            return;
        }
        input.MoveFinger(kGunFinger, point);
        return;
    }
    input.PressFinger(kGunFinger, point);
    holding_ = true;
    unfiredFrames_ = 0;
}

void BotHelicopterFinale::Lift(engine::Engine& engine)
{
    if (!holding_)
        return;
    engine.GetInput().ReleaseFinger(kGunFinger);
    holding_ = false;
}

}
