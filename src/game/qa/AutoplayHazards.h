#pragma once
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "game/qa/BotTarget.h"
#include "platform/core/Ref.h"

namespace engine {
class Component;
class Engine;
}

namespace game {

class BotAimMemory;
class Bulet;
class GameManager;

// What the bot knows of props, hazards and power-ups: the power-up it takes at every level start
// (as an offer would give it), which targets come before enemies (rockets in flight, piggy banks,
// barrels among enemies), what must not be in a dart's way (hostages, shields), and what it reports.
class AutoplayHazards {
public:
    // Power-up number from 1 in the catalogue's list; false with a message when there is none.
    bool ChoosePowerUp(int number, std::string& error);
    // Puts the chosen power-up in the one-level slot once per level, while the level waits for its tap.
    void GiveWhenWaiting();

    // Starts counting bonus kills for a new level; the owner holds the listener.
    void NewLevel(engine::Component& owner);
    // Called every frame of play with the dart in the hand: remembers the power-ups it carries (or the
    // machine gun), joined by "+" when a level brings more than one.
    void NotePowerUp(const Bulet* held);
    const std::string& PowerUpUsed() const { return used_; }
    int BonusKills() const { return bonusKills_; }

    // Notes where the hostages and shields stand, once per aim (the checks below read it).
    void Survey(engine::Engine& engine);
    // Throws at a prop worth a dart before any enemy part, with a clear line from the dart's release
    // point; it goes into the bot's aim memory, and props a dart is on its way to are passed over.
    bool PickTarget(engine::Engine& engine, const glm::vec3& from, float now, BotAimMemory& aimed, const BotThrow& thrown);
    // A hostage or a shield stands too near the straight line from the release point to the target.
    bool Blocked(const glm::vec3& from, const glm::vec3& to) const;
    // Throws at a breakable shield, when nothing else can be reached.
    bool ShieldToBreak(engine::Engine& engine, float now, BotAimMemory& aimed, const BotThrow& thrown);

private:
    int powerUp_ = -1;
    engine::Ref<GameManager> givenIn_;
    std::string used_;
    int bonusKills_ = 0;
    bool listening_ = false;
    // Centres of what a dart must pass clear of, with the clearance each needs.
    std::vector<std::pair<glm::vec3, float>> obstacles_;
};

}
