#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace game {

class ChangeRoad;

// How the bot rides forks and boats: at a fork it takes the road with fewer enemies waiting on
// it and shoots that road's sign; at a boat it shoots the boat to blow it up. It notes every road
// it rode onto.
class BotRoutes {
public:
    void NewLevel();
    // The sign or boat to shoot while the rider waits at its arena (with what it is, to remember
    // it was aimed at), unless `fresh` says a dart is already on its way there.
    std::optional<std::pair<glm::vec3, const void*>> Target(const std::function<bool(const void*)>& fresh) const;
    // The roads taken by forks and switch points this level, by their spline's name.
    const std::vector<std::string>& Roads() const { return roads_; }
    // Called every frame of play: notes a switch to another road.
    void WatchRoad();

    // The road a player who avoids fights picks at this fork: true for the left one.
    static bool PrefersLeft(const ChangeRoad& fork);

private:
    std::vector<std::string> roads_;
    const void* riddenSpline_ = nullptr;
};

}
