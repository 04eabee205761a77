#pragma once
#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace engine {
class Engine;
}

namespace game {

class EnemyCoin;
class ShootingLogicMachineGun;

// How the bot plays the machine gun (the helicopter finale's, or the power-up): a finger put down to start the
// attack, then held on the runner nearest the player (under the gun's raised aim) until none is left.
class BotHelicopterFinale {
public:
    // Its own finger, so the throw taps of the core never lift it.
    static constexpr int kGunFinger = 1;

    static bool Present(const engine::Engine& engine);
    // Once a frame while a level is played; does nothing unless the machine gun is in hand.
    void Play(engine::Engine& engine);
    // Lifts the finger (a level ended or the gun went).
    void Lift(engine::Engine& engine);

private:
    EnemyCoin* Nearest(const engine::Engine& engine) const;
    std::optional<glm::vec3> Target(const engine::Engine& engine) const;

    bool holding_ = false;
    int unfiredFrames_ = 0;
};

}
