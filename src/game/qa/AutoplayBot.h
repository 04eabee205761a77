#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/qa/AutoplayHazards.h"
#include "game/qa/AutoplayOffers.h"
#include "game/qa/BotAimMemory.h"
#include "game/qa/BotBalloonFinale.h"
#include "game/qa/BotHelicopterFinale.h"
#include "game/qa/BotTarget.h"
#include "game/qa/AutoplayShopper.h"
#include "game/qa/BotRoutes.h"
#include "platform/core/AutoplayDriver.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
struct RaycastHit;
}

namespace game {

class Bulet;
class CharacterPartController;
class Enemy;
class LoseUI;
class MovingArena;
class ShootLogicSimple;
class WinMultipler;

// Plays levels headless like a player: taps to start, rides and fights (aims the waiting dart at
// the nearest walking enemy, heads first, by tapping where it shows on screen); on a win takes the payout
// (plainly or through the advert), waits for the coins to land and goes on; on a loss takes the
// revive through the advert once, then the restart. Each screen gets a moment's look before a tap.
class AutoplayBot : public engine::AutoplayDriver {
public:
    // Tries per level before a --levels run gives up.
    int Attempts = 3;

    void Begin(int firstLevel, int lastLevel, const engine::AutoplaySettings& settings) override;
    void ChooseLevel(int level) override;
    bool ChoosePowerUp(int number, std::string& error) override { return hazards_.ChoosePowerUp(number, error); }
    void ChooseArena(int arena) override { startArena_ = arena; }
    bool Finished() const override { return state_ == State::Done; }
    std::vector<std::string> TakeLines() override;

    void Update() override;

    static void Register(engine::Registry& registry);

private:
    enum class State { WaitingForLevel, Playing, Paying, Lost, Restarting, Done };

    void StartLevel();
    bool AnswerOffers();
    void WatchRide();
    void CountDarts();
    void Pay();
    const engine::Transform* WinContinue() const;
    void FaceLoss();
    void Restart();
    void CloseAdvert();
    bool AnswerPrompt();
    void WriteLine(const std::string& result, const std::string& reason);
    void Finish();
    void EnterState(State state);
    bool WantsAdvert() const;
    bool Looked() const;
    void TapObject(const engine::Transform* object);
    void Tap(glm::vec2 screen);
    void ReleaseTap();

    // Aiming: throws the waiting dart at a living enemy part through a tap on the screen.
    void Aim();
    void WatchRelease(const ShootLogicSimple* mode);
    bool AimAtEnemy(const glm::vec3& from, float now, const BotThrow& thrown);
    glm::vec3 Walk(const Enemy& enemy) const;
    glm::vec3 ReleasePoint(const ShootLogicSimple& mode) const;
    std::optional<glm::vec2> TapPointAt(const BotTarget& target, const ShootLogicSimple& mode) const;
    // The first collider on the hit layer along a ray.
    static bool Meets(const glm::vec3& origin, const glm::vec3& direction, float reach, bool hitTriggers, engine::RaycastHit& hit);
    static bool IsTarget(const engine::RaycastHit& hit, const BotTarget& target);
    void WatchFinale();
    std::string FinaleKind() const;

    engine::AutoplaySettings settings_;
    // Drawn from while aiming, which reads the scene only.
    mutable engine::RandomSource shake_;
    State state_ = State::WaitingForLevel;
    int firstLevel_ = 1;
    int lastLevel_ = 1;
    int level_ = 1;
    int attempt_ = 0;
    int played_ = 0;
    int won_ = 0;
    int coinsAtStart_ = 0;
    int coinsPaid_ = 0;
    int dartsTotal_ = 0;
    int headshotsTotal_ = 0;
    double levelStartSeconds_ = 0.0;
    double levelEndSeconds_ = 0.0;
    double stateSeconds_ = 0.0;
    double lookFrom_ = 0.0;
    int heldFrames_ = -1;
    std::int64_t pressStep_ = 0;
    std::set<const MovingArena*> finished_;
    std::set<const MovingArena*> stops_;
    engine::Ref<engine::GameObject> prompt_;
    engine::Ref<Bulet> dartInHand_;
    int darts_ = 0;
    int revives_ = 0;
    int kills_ = 0;
    int coins_ = 0;
    int headshots_ = 0;
    engine::Ref<Bulet> aimedDart_;
    engine::Ref<Bulet> heldDart_;
    glm::vec3 lastHeldFromCamera_{0.0f};
    glm::vec3 releaseFromCamera_{0.0f};
    bool knowsRelease_ = false;
    float aimedDartTime_ = 0.0f;
    // Parts, balloons and props a dart is on its way to (the hazard picks share it).
    BotAimMemory aimed_;
    BotHelicopterFinale gunner_;
    BotBalloonFinale balloons_;
    // The run's earnings when the rider reached the finale, or -1 before.
    int coinsBeforeFinale_ = -1;
    std::vector<std::string> lines_;
    AutoplayHazards hazards_;
    AutoplayShopper shopper_;
    AutoplayOffers offers_;
    BotRoutes routes_;
    // Where every level's ride starts (0: at its start, as players ride).
    int startArena_ = 0;
    // Arenas whose finish is counted; a road change brings new ones.
    std::set<const MovingArena*> watched_;
};

}
