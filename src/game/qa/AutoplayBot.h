#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/app/AutoplayDriver.h"
#include "platform/core/Ref.h"

namespace game {

class Bulet;
class CharacterPartController;
class MovingArena;
class ShootController;
class ShootLogicSimple;
class WinMultipler;

// Plays levels headless like a player: taps to start, rides, aims the waiting dart at the nearest
// walking enemy (heads first) by tapping where it shows on screen, and on a win takes the payout
// (plainly or through the advert), then presses the win screen's button to go on.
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

    // Aiming: throws the waiting dart at a living enemy part through a tap on the screen.
    void Aim();
    void CountShots();
    CharacterPartController* PickTarget() const;
    std::optional<glm::vec2> TapPointFor(const CharacterPartController& part, const ShootLogicSimple& mode) const;

    State state_ = State::WaitingForLevel;
    int firstLevel_ = 1;
    int lastLevel_ = 1;
    int level_ = 1;
    int played_ = 0;
    int won_ = 0;
    double levelStartSeconds_ = 0.0;
    double leaveStartSeconds_ = 0.0;
    int heldFrames_ = -1;
    std::int64_t pressStep_ = 0;
    bool subscribed_ = false;
    std::set<const MovingArena*> finished_;
    std::set<const MovingArena*> stops_;
    int kills_ = 0;
    int coins_ = 0;
    int dartsThrown_ = 0;
    int headshots_ = 0;
    bool countingHeadshots_ = false;
    engine::Ref<ShootController> countedShooter_;
    engine::Ref<Bulet> aimedDart_;
    float aimedDartTime_ = 0.0f;
    // When each part was last aimed at, so a dart on its way is not followed by another.
    std::map<const CharacterPartController*, double> aimedAt_;
    std::vector<std::string> lines_;
};

}
