#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/qa/BotTarget.h"

namespace engine {
class Engine;
}

namespace game {

class BotAimMemory;
class ChangeRoad;

// How the bot rides forks and boats: at a fork it shoots the sign of the road its seed picks, so
// runs over several seeds ride every road; at a boat it shoots the boat to blow it up. It notes the
// sign it shot at each fork and every road it rode onto.
class BotRoutes {
public:
    void NewLevel(std::uint64_t seed);
    // Throws at the sign or boat while the rider waits at its arena, unless a dart is already on its
    // way there (the aim memory remembers the throw).
    bool Target(float now, BotAimMemory& aimed, const BotThrow& thrown);
    // Whether a dart flying from `from` along `direction` passes clear of every sign of the forks
    // not yet shot, bar the target itself: one that misses flies on, and a sign it meets picks the road.
    static bool SparesSigns(const engine::Engine& engine, const glm::vec3& from, const glm::vec3& direction, const BotTarget& target);
    // The roads taken by forks and switch points this level, by their spline's name.
    const std::vector<std::string>& Roads() const { return roads_; }
    // The sign chosen at each fork met this level, in riding order: "left" or "right".
    std::vector<std::string> Forks() const;
    // Called every frame of play: notes a switch to another road.
    void WatchRoad();

    // The road the bot takes at this fork, true for the left one: at the n-th fork of a level
    // (from 0) the left when seed + n is odd. Decided on the first look and kept.
    bool TakesLeft(const ChangeRoad& fork);

private:
    std::uint64_t seed_ = 0;
    // Forks in the order they were met, with the side taken.
    std::vector<std::pair<const ChangeRoad*, bool>> forks_;
    std::vector<std::string> roads_;
    const void* riddenSpline_ = nullptr;
};

}
