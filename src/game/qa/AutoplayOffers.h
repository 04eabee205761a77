#pragma once
#include <set>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Transform;
}

namespace game {

// The bot's answer to the offers over a level's start screen: the power-up roulette, the
// level-start pop-up and the power-up icon. With adverts allowed it spins the roulette and takes
// the offers an advert pays for (once each); otherwise it declines them; a free offer it always
// takes. Each answer is noted for the level's JSON line ("roulette:advert", "start_pop_up:no", ...).
class AutoplayOffers {
public:
    // The button to press now, or null when no offer waits for an answer.
    const engine::Transform* Answer(engine::Engine& engine, bool adverts);
    // An offer screen still covers the start screen (a spin running, an advert showing).
    bool Covering(engine::Engine& engine) const;
    void NewLevel();
    const std::vector<std::string>& Taken() const { return taken_; }

private:
    const engine::Transform* AnswerRoulette(engine::Engine& engine, bool adverts);
    const engine::Transform* AnswerPopUp(engine::Engine& engine, bool adverts);
    const engine::Transform* AnswerIcon(engine::Engine& engine, bool adverts);
    // Notes the answer once per screen; false when this screen was answered already.
    bool Note(const void* screen, const std::string& answer);

    std::set<const void*> answered_;
    std::vector<std::string> taken_;
};

}
