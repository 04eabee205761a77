#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class Engine;
class Transform;
}

namespace game {

class ShopController;

// The bot's visit to the shop from the start screen: opens it, buys random skins on the common
// and then the rare page while the balance allows, flicking from page to page, watches one advert
// on the first locked epic skin when one is ready, and closes the shop. Drives finger 0 itself.
class AutoplayShopper {
public:
    // One step a frame; true once the visit is over (at once when there is no shop button).
    bool Step(engine::Engine& engine, double now);
    // A fresh visit at the next start screen.
    void Reset();
    // The visit's JSON line, once it is over.
    std::optional<std::string> TakeLine();

private:
    enum class Phase { Opening, Looking, Buying, Turning, Epic, Closing, Done };

    bool Gesturing(engine::Engine& engine);
    void Tap(const engine::Transform* object);
    void Flick(const ShopController& shop);
    void Enter(Phase phase, double now);
    void Buy(ShopController& shop, double now);
    void WatchEpic(ShopController& shop, double now);
    void Close(ShopController& shop, double now);

    Phase phase_ = Phase::Opening;
    double phaseSeconds_ = 0.0;
    int page_ = 0;
    int coinsBefore_ = 0;
    // Real seconds since start-up when the shop button was pressed (pictures of the shop use it).
    double openedAt_ = 0.0;
    int spent_ = 0;
    int adverts_ = 0;
    // Skins owned when the shop opened, to tell what the visit won.
    std::vector<int> owned_;
    // Finger positions to play, one a frame; an empty entry lifts the finger.
    std::vector<std::optional<glm::vec2>> gesture_;
    bool pressed_ = false;
    std::optional<std::string> line_;
};

}
