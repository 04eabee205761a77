#pragma once
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/app/AutoplayDriver.h"

namespace game {

class MovingArena;
class WinMultipler;

// Plays levels headless like a player: taps to start, rides, and on a win takes the payout
// (plainly or through the advert), then presses the win screen's button to go on. Until enemies exist there is nothing to aim at;
// the arenas' own objectives finish them.
class AutoplayBot : public engine::AutoplayDriver {
public:
    void Begin(int firstLevel, int lastLevel) override;
    void ChooseLevel(int level) override;
    bool Finished() const override { return state_ == State::Done; }
    std::vector<std::string> TakeLines() override;

    void Update() override;

    static void Register(engine::Registry& registry);

private:
    enum class State { WaitingForLevel, Playing, LeavingLevel, Done };

    void StartLevel();
    void WatchRide();
    void EndLevel(const std::string& result, const std::string& reason);
    void LeaveLevel();
    void TapPayoutChoice(const WinMultipler& payout);
    void Tap(glm::vec2 screen);
    void ReleaseTap();

    State state_ = State::WaitingForLevel;
    int firstLevel_ = 1;
    int lastLevel_ = 1;
    int level_ = 1;
    int played_ = 0;
    int won_ = 0;
    double levelStartSeconds_ = 0.0;
    double leaveStartSeconds_ = 0.0;
    int heldFrames_ = -1;
    bool subscribed_ = false;
    std::set<const MovingArena*> finished_;
    std::set<const MovingArena*> stops_;
    int kills_ = 0;
    int coins_ = 0;
    std::vector<std::string> lines_;
};

}
