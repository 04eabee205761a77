#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace game {

class GameManager;

// What the bot knows of props, hazards and power-ups: the power-up it takes at every level start
// (as an offer would give it), and what it reports about them per level.
class AutoplayHazards {
public:
    // Power-up number from 1 in the catalogue's list; false with a message when there is none.
    bool ChoosePowerUp(int number, std::string& error);
    // Puts the chosen power-up in the one-level slot once per level, while the level waits for its tap.
    void GiveWhenWaiting();
    // Called every frame of play: remembers the power-up in force, however it was given.
    void NotePowerUp();
    // The power-up used in the level being played ("" for none), for its report line.
    const std::string& PowerUpUsed() const { return used_; }
    void NewLevel() { used_.clear(); }

private:
    int powerUp_ = -1;
    std::string used_;
    engine::Ref<GameManager> givenIn_;
};

}
