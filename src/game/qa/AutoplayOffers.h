#pragma once
#include <set>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Transform;
}

namespace game {

// The bot's answer to the offers over a level's start screen: the power-up roulette and the
// power-up icon (the pop-ups are answered as prompts, AutoplayBotPrompts). With adverts allowed it
// spins the roulette and takes the icon's advert (once each); otherwise it declines the roulette;
// a free spin it always takes. Each answer is noted for the level's JSON line ("roulette:advert", ...).
class AutoplayOffers {
public:
    // The button to press now, or null when no offer waits for an answer.
    const engine::Transform* Answer(engine::Engine& engine, bool adverts);
    // The roulette still covers the start screen (a spin running, an advert showing).
    bool Covering(engine::Engine& engine) const;
    void NewLevel();
    const std::vector<std::string>& Taken() const { return taken_; }

private:
    const engine::Transform* AnswerRoulette(engine::Engine& engine, bool adverts);
    const engine::Transform* AnswerIcon(engine::Engine& engine, bool adverts);
    // Notes the answer once per screen; false when this screen was answered already.
    bool Note(const void* screen, const std::string& answer);

    std::set<const void*> answered_;
    std::vector<std::string> taken_;
};

}
