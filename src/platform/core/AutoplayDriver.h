#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// Which rewarded adverts the bot watches on the win screen: never, always, or every other win.
enum class AdvertChoice { None, Advert, Alternate };

// How the bot plays, from the command line.
struct AutoplaySettings {
    AdvertChoice Adverts = AdvertChoice::Alternate;
    // Never throw: the enemies win, which shows the lose screen and the revive.
    bool HoldFire = false;
    // Seeds the bot's own hand shake, kept apart from the game's random numbers so that a replay of
    // the recorded input without the bot draws the same numbers as the recorded run.
    std::uint64_t Seed = 0;
    // Visit the shop from every start screen before playing: buy what the coins allow, page through.
    bool Shop = false;
};

// The built-in bot that plays the game through the real input path. The game provides it as
// the component named "AutoplayBot"; the runner creates it before the start scene loads.
class AutoplayDriver : public Component {
public:
    static constexpr const char* kTypeName = "AutoplayBot";

    // Levels are the numbers players see; called once, before the start scene loads.
    virtual void Begin(int firstLevel, int lastLevel, const AutoplaySettings& settings) = 0;
    // Only makes the game start in this level (0: the saved one), and plays nothing (pictures of a level).
    virtual void ChooseLevel(int level) = 0;
    // Gives power-up number (from 1) at every level start; false with a message when the game has
    // no such power-up.
    virtual bool ChoosePowerUp(int number, std::string& error) = 0;
    // Starts the ride of every level at its arena N (from 1; past the last, the last), so a tester
    // reaches a finale at once.
    virtual void ChooseArena(int arena) = 0;
    virtual bool Finished() const = 0;
    // JSON lines produced since the last call, in order.
    virtual std::vector<std::string> TakeLines() = 0;
};

}
