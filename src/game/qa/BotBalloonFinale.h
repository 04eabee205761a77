#pragma once
#include <map>

#include <glm/vec3.hpp>

#include "game/qa/BotTarget.h"
#include "platform/core/Ref.h"

namespace engine {
class Engine;
}

namespace game {

class BalonObjective;
class BallonBase;
class BotAimMemory;

// How the bot plays the balloon finale: dynamite first (its blast pops neighbours for free), then
// multipliers, then plain balloons, each while no dart is already on its way to it. Drifting
// balloons are watched from frame to frame and led for the dart's flight.
class BotBalloonFinale {
public:
    static bool Present(const engine::Engine& engine);
    // Called every frame of play: notes where each balloon is now.
    void Watch(const engine::Engine& engine);
    // Throws at the best balloon the tap can reach, while the finale's darts last.
    bool PickTarget(const engine::Engine& engine, float now, BotAimMemory& aimed, const BotThrow& thrown);

private:
    struct Seen {
        glm::vec3 Position{0.0f};
        glm::vec3 Velocity{0.0f};
    };

    engine::Ref<BalonObjective> finale_;
    std::map<const BallonBase*, Seen> seen_;
    float seenAt_ = 0.0f;
};

}
