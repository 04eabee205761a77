#include "game/qa/AutoplayBot.h"

#include "game/qa/BotFillFinale.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/DamagiablePart.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/flow/GameManager.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/flow/Player.h"
#include "game/flow/RestartButton.h"
#include "game/hud/HeadshootCounter.h"
#include "game/persistence/GamePrefs.h"
#include "game/powerups/UfoFlay.h"
#include "game/qa/AutoplayBotPrompts.h"
#include "game/results/LiderboardManager.h"
#include "game/results/LoseUI.h"
#include "game/results/WinMultipler.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/services/SdkFront.h"
#include "game/shooting/Bulet.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootLogicSimple.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/device/DevicePrefs.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

constexpr int kFinger = 0;
// A tap is held this many frames, so it is seen whatever the time scale.
constexpr int kTapFrames = 3;
// ... and over this many physics steps, which slow motion spaces out over many frames.
constexpr std::int64_t kTapSteps = 2;
// A player reads a screen for a moment before tapping it; pictures of the screens rely on it too.
constexpr double kLookSeconds = 1.0;
constexpr double kBoardLookSeconds = 2.5;
constexpr double kLevelTimeoutSeconds = 600.0;
constexpr double kScreenTimeoutSeconds = 60.0;

// A part aimed at is left alone this long (game seconds) while its dart flies and injects.
constexpr float kRetargetSeconds = 2.5f;
// From the tap to the release frame of the throw clip, in game seconds.
constexpr float kReleaseDelay = 0.23f;
// A tap that has not released its dart after this long (game seconds) is tried again.
constexpr float kRetapSeconds = 0.8f;
// Past the aimed point the dart's line is followed this far into the target (metres).
constexpr float kDartReach = 0.3f;
// A few pixels of hand shake, drawn from the bot's own stream seeded by the run's seed.
constexpr float kShakePixels = 4.0f;

double Now() { return engine::Time::RealtimeSinceStartup(); }

// Heads first, then the body; limbs only when nothing else is left to hit.
int Priority(BodyPartType type)
{
    switch (type) {
    case BodyPartType::Head: return 0;
    case BodyPartType::Body: return 1;
    default: return 2;
    }
}

}

void AutoplayBot::Begin(int firstLevel, int lastLevel, const engine::AutoplaySettings& settings)
{
    settings_ = settings;
    shake_.generator.seed(settings.Seed);
    firstLevel_ = firstLevel;
    lastLevel_ = lastLevel;
    level_ = firstLevel;
    GamePrefs::SetCurrentLevel(firstLevel - 1);
    coinsAtStart_ = GamePrefs::GetCoins();
    levelStartSeconds_ = Now();
    EnterState(State::WaitingForLevel);
}

void AutoplayBot::ChooseLevel(int level)
{
    if (level > 0)
        GamePrefs::SetCurrentLevel(level - 1);
    state_ = State::Done;
}

std::vector<std::string> AutoplayBot::TakeLines()
{
    std::vector<std::string> taken;
    taken.swap(lines_);
    return taken;
}

void AutoplayBot::Update()
{
    // A frozen game takes no steps (a finale's advert): there the frames alone hold the tap.
    const bool stepsSeen = GetEngine().GetClock().fixedStepCount >= pressStep_ + kTapSteps || engine::Time::TimeScale() == 0.0f;
    if (heldFrames_ >= 0 && ++heldFrames_ >= kTapFrames && stepsSeen)
        ReleaseTap();
    hazards_.GiveWhenWaiting();
    if (MovingController* mover = MovingController::Instance(); mover && startArena_ > 0)
        mover->StartArena = startArena_;
    if (state_ == State::Done)
        return;
    if (engine::LocalSdk* sdk = engine::LocalSdk::Current(); sdk && sdk->Overlay().Showing) {
        CloseAdvert();
        // The advert's result reaches the screen under it after the overlay has gone: a fresh
        // look at that screen keeps the bot from tapping it again before the reward lands.
        lookFrom_ = Now();
        return;
    }
    if (AnswerPrompt())
        return;
    switch (state_) {
    case State::WaitingForLevel: StartLevel(); break;
    case State::Playing: WatchRide(); break;
    case State::Paying: Pay(); break;
    case State::Lost: FaceLoss(); break;
    case State::Restarting: Restart(); break;
    case State::Done: break;
    }
    if (state_ == State::Playing && Now() - levelStartSeconds_ > kLevelTimeoutSeconds) {
        WriteLine("lost", "timeout");
        Finish();
    } else if ((state_ == State::Paying || state_ == State::Lost) && Now() - stateSeconds_ > kScreenTimeoutSeconds) {
        WriteLine("lost", state_ == State::Paying ? "stuck on the win screen" : "stuck on the lose screen");
        Finish();
    }
}

// A question over the play (rate-us, a privacy page) gets its look and its answer before anything else.
bool AutoplayBot::AnswerPrompt()
{
    engine::GameObject* prompt = AutoplayBotPrompts::Showing(GetEngine());
    if (!prompt)
        return false;
    if (prompt_.Get() != prompt) {
        prompt_ = prompt;
        lookFrom_ = Now();
    }
    if (heldFrames_ < 0 && Looked())
        TapObject(AutoplayBotPrompts::Answer(*prompt));
    return true;
}

// A fresh level, or the same one again after a restart. The tap goes to the middle of the screen:
// below the top band and clear of the start screen's buttons.
void AutoplayBot::StartLevel()
{
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsWaitingForTap() || heldFrames_ >= 0 || !Looked())
        return;
    if (AnswerOffers())
        return;
    if (settings_.Shop) {
        const bool shopped = shopper_.Step(GetEngine(), Now());
        if (std::optional<std::string> line = shopper_.TakeLine())
            lines_.push_back(*line);
        if (!shopped)
            return;
        shopper_.Reset();
    }
    level_ = GamePrefs::GetCurrentLevel() + 1;
    ++attempt_;
    finished_.clear();
    stops_.clear();
    watched_.clear();
    routes_.NewLevel(settings_.Seed);
    dartInHand_ = nullptr;
    darts_ = revives_ = kills_ = coins_ = headshots_ = 0;
    coinsBeforeFinale_ = -1;
    aimed_.Clear();
    hazards_.NewLevel(*this);
    levelStartSeconds_ = Now();
    Tap(engine::Input::ScreenSize() * glm::vec2(0.5f, 0.5f));
    EnterState(State::Playing);
}

// The offers over the start screen come before the shop and the start: one answer a look.
bool AutoplayBot::AnswerOffers()
{
    if (const engine::Transform* press = offers_.Answer(GetEngine(), settings_.Adverts != engine::AdvertChoice::None)) {
        TapObject(press);
        return true;
    }
    return offers_.Covering(GetEngine());
}

void AutoplayBot::WatchRide()
{
    MovingController* mover = MovingController::Instance();
    // The start platform is no fight; after a road change every arena of the new road is.
    if (mover && watched_.empty() && !mover->Objectives.empty())
        watched_.insert(mover->Objectives.front().Get());
    for (std::size_t i = 0; mover && i < mover->Objectives.size(); ++i)
        if (MovingArena* arena = mover->Objectives[i].Get(); arena && watched_.insert(arena).second)
            arena->OnFinishedArena.Add(*this, [this](MovingArena& done) { finished_.insert(&done); });
    routes_.WatchRoad();
    if (mover && mover->IsOnArena && mover->ActualArena)
        stops_.insert(mover->ActualArena.Get());
    CountDarts();
    WatchFinale();
    balloons_.Watch(GetEngine());
    hazards_.NotePowerUp(dartInHand_.Get());
    if (!settings_.HoldFire) {
        Aim();
        gunner_.Play(GetEngine());
    }
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->WasSeted())
        return;
    kills_ = InGameMoneyHelper::CurentKilledEnemy();
    coins_ = InGameMoneyHelper::CurentEarnedMoney();
    headshots_ = HeadshootCounter::CurentHeadshoot();
    levelEndSeconds_ = Now();
    gunner_.Lift(GetEngine());
    EnterState(manager->HasWon() ? State::Paying : State::Lost);
}

// A dart leaves the hand when the hand's dart goes away and flies on; one the hand swapped for a
// fresh one (a new skin, a revive) is removed by then and was never thrown.
void AutoplayBot::CountDarts()
{
    const ShootController* shooter = ShootController::Instance();
    const auto* logic = shooter ? dynamic_cast<const ShootLogicSimple*>(shooter->ActoalShooting.Get()) : nullptr;
    Bulet* held = logic ? logic->CurentBullet.Get() : nullptr;
    if (dartInHand_ && dartInHand_.Get() != held)
        ++darts_;
    dartInHand_ = held;
}

// The payout choice, then the coin flight; the level is over once the way on is up.
void AutoplayBot::Pay()
{
    const WinMultipler* payout = GetEngine().FindComponent<WinMultipler>();
    // The board's climb is watched to its end from when it shows.
    if (!payout)
        lookFrom_ = Now();
    else if (payout->IsPaying() && !WinContinue())
        lookFrom_ = Now() + kBoardLookSeconds - kLookSeconds;
    if (!payout || heldFrames_ >= 0 || !Looked())
        return;
    if (!payout->IsPaying()) {
        const bool multiply = WantsAdvert() && WinMultipler::CanMultiply();
        TapObject(payout->GetTransform().Find(multiply ? "Buttons/Rewarded" : "Buttons/NoThanks"));
        return;
    }
    const engine::Transform* next = WinContinue();
    if (!next)
        return;
    coinsPaid_ += payout->GetMoneyResult();
    WriteLine("won", "");
    if (level_ >= lastLevel_) {
        Finish();
        return;
    }
    TapObject(next);
    EnterState(State::WaitingForLevel);
}

// The leaderboard's continue once the board shows after the payout (a win screen without a board
// has its own continue button).
const engine::Transform* AutoplayBot::WinContinue() const
{
    if (const LiderboardManager* board = GetEngine().FindComponent<LiderboardManager>())
        return board->GetTransform().Find("Continue");
    for (RestartButton* button : GetEngine().FindComponents<RestartButton>())
        if (!button->IsLose)
            return &button->GetTransform();
    return nullptr;
}

// The first death of a try is revived through the advert; the next one takes the restart.
void AutoplayBot::FaceLoss()
{
    const GameManager* manager = GameManager::Instance();
    if (manager && !manager->WasSeted()) {
        EnterState(State::Playing);
        return;
    }
    const LoseUI* screen = GetEngine().FindComponent<LoseUI>();
    if (!screen)
        lookFrom_ = Now();
    if (!screen || screen->IsRestarting() || heldFrames_ >= 0 || !Looked())
        return;
    if (revives_ == 0 && settings_.Adverts != engine::AdvertChoice::None && SdkFront::IsRewardedReady()) {
        ++revives_;
        TapObject(screen->GetTransform().Find("Offer/Revive"));
        return;
    }
    WriteLine("lost", "");
    TapObject(screen->GetTransform().Find("Offer/NoThanks"));
    EnterState(State::Restarting);
}

// The reloaded scene waits for its tap on the same level; another try, or the end of the run.
void AutoplayBot::Restart()
{
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsWaitingForTap())
        return;
    if (attempt_ >= Attempts) {
        Finish();
        return;
    }
    EnterState(State::WaitingForLevel);
}

// The advert's close button, once its countdown has run (a rewarded advert closed early pays nothing).
void AutoplayBot::CloseAdvert()
{
    const engine::LocalSdk* sdk = engine::LocalSdk::Current();
    if (heldFrames_ >= 0 || sdk->AdvertSecondsLeft() > 0.0f)
        return;
    const engine::AdvertScreen* screen = GetEngine().FindComponent<engine::AdvertScreen>();
    if (screen && screen->CloseButton)
        TapObject(&screen->CloseButton->GetTransform());
}

void AutoplayBot::WriteLine(const std::string& result, const std::string& reason)
{
    const double end = state_ == State::Playing ? Now() : levelEndSeconds_;
    const WinMultipler* payout = result == "won" ? GetEngine().FindComponent<WinMultipler>() : nullptr;
    const Player* player = Player::Instance();
    nlohmann::json line = {{"level", level_},
                           {"result", result},
                           {"attempt", attempt_},
                           {"arenas_finished", finished_.size()},
                           {"stops", stops_.size()},
                           {"sim_seconds", end - levelStartSeconds_},
                           {"darts_thrown", darts_},
                           {"headshots", headshots_},
                           {"kills", kills_},
                           {"coins", coins_},
                           {"paid", payout ? payout->GetMoneyResult() : 0},
                           {"revives", revives_},
                           {"health_left", player ? std::max(0, static_cast<int>(std::lround(player->CurentHealth))) : 0},
                           {"bonus_kills", hazards_.BonusKills()},
                           {"power_up", hazards_.PowerUpUsed()},
                           {"finale", FinaleKind()},
                           {"finale_coins", coinsBeforeFinale_ < 0 ? 0 : coins_ - coinsBeforeFinale_},
                           {"roads", routes_.Roads()},
                           {"forks", routes_.Forks()},
                           {"offers", offers_.Taken()}};
    if (!reason.empty())
        line["reason"] = reason;
    lines_.push_back(line.dump());
    offers_.NewLevel();
    ++played_;
    dartsTotal_ += darts_;
    headshotsTotal_ += headshots_;
    if (result == "won") {
        ++won_;
        attempt_ = 0;
    }
}

void AutoplayBot::Finish()
{
    // The summary tells what a restart would find, so the store is written first.
    engine::DevicePrefs::Save();
    if (lastLevel_ > firstLevel_)
        lines_.push_back(nlohmann::json({{"event", "summary"},
                                         {"levels_played", played_},
                                         {"levels_won", won_},
                                         {"darts_thrown", dartsTotal_},
                                         {"headshots", headshotsTotal_},
                                         {"coins_paid", coinsPaid_},
                                         {"coins_at_start", coinsAtStart_},
                                         {"coins_saved", GamePrefs::GetSavedCoins()}})
                             .dump());
    EnterState(State::Done);
}

void AutoplayBot::EnterState(State state)
{
    state_ = state;
    stateSeconds_ = Now();
    lookFrom_ = stateSeconds_;
}

bool AutoplayBot::WantsAdvert() const
{
    if (!SdkFront::IsRewardedReady())
        return false;
    switch (settings_.Adverts) {
    case engine::AdvertChoice::None: return false;
    case engine::AdvertChoice::Advert: return true;
    case engine::AdvertChoice::Alternate: return won_ % 2 == 0;
    }
    return false;
}

// The look at a screen starts when it shows, after its own delay.
bool AutoplayBot::Looked() const { return Now() - lookFrom_ >= kLookSeconds; }

void AutoplayBot::TapObject(const engine::Transform* object)
{
    if (!object)
        return;
    engine::RectTransform* rect = object->Owner().GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    Tap(rect->ScreenRect().Center());
    // A button acts on its release, frames later: the screen gets a fresh look before the next choice.
    lookFrom_ = Now();
}

void AutoplayBot::Tap(glm::vec2 screen)
{
    GetEngine().GetInput().PressFinger(kFinger, screen);
    heldFrames_ = 0;
    pressStep_ = GetEngine().GetClock().fixedStepCount;
}

void AutoplayBot::ReleaseTap()
{
    GetEngine().GetInput().ReleaseFinger(kFinger);
    heldFrames_ = -1;
}

void AutoplayBot::Aim()
{
    const GameManager* manager = GameManager::Instance();
    const ShootController* shooter = ShootController::Instance();
    const auto* mode = shooter ? dynamic_cast<const ShootLogicSimple*>(shooter->ActoalShooting.Get()) : nullptr;
    WatchRelease(mode);
    if (heldFrames_ >= 0 || !manager || !manager->IsPlaying || manager->WasSeted() || !mode)
        return;
    if (!mode->IsActive || !mode->CurentBullet)
        return;
    // One tap per dart: wait for the release, unless the tap was lost (no step saw it).
    const float now = engine::Time::GameTime();
    if (aimedDart_.Get() == mode->CurentBullet.Get() && now - aimedDartTime_ < kRetapSeconds)
        return;
    const glm::vec3 from = ReleasePoint(*mode);
    hazards_.Survey(GetEngine());
    std::optional<glm::vec2> point;
    const BotThrow thrown = [&](const BotTarget& target) {
        point = TapPointAt(target, *mode);
        return point.has_value();
    };
    const bool aimed = hazards_.PickTarget(GetEngine(), from, now, aimed_, thrown) || AimAtEnemy(from, now, thrown) ||
                       hazards_.ShieldToBreak(GetEngine(), now, aimed_, thrown) || routes_.Target(now, aimed_, thrown) ||
                       balloons_.PickTarget(GetEngine(), now, aimed_, thrown) || BotFillFinale::Throw(GetEngine(), thrown);
    if (!aimed)
        return;
    aimedDart_ = mode->CurentBullet;
    aimedDartTime_ = now;
    Tap(*point);
}

// The throw swings the dart before it lets go; where it lets go, seen from the camera, is where
// the next dart will fly from. Learnt from each release: the hand's last place before the dart left it.
void AutoplayBot::WatchRelease(const ShootLogicSimple* mode)
{
    const engine::Camera* camera = engine::Camera::Main();
    const Bulet* held = mode ? mode->CurentBullet.Get() : nullptr;
    if (!camera || !mode) {
        heldDart_ = nullptr;
        return;
    }
    if (heldDart_ && heldDart_.Get() != held && heldDart_->GetTransform().Parent() == nullptr) {
        releaseFromCamera_ = lastHeldFromCamera_;
        knowsRelease_ = true;
    }
    heldDart_ = mode->CurentBullet;
    if (held)
        lastHeldFromCamera_ = camera->GetTransform().InverseTransformPoint(held->GetTransform().Position());
}

// The walking enemies' living parts that no dart is already on its way to and that no hostage or
// shield stands in front of (bar enemies a UFO is taking), the nearest enemy's best part (head,
// body, then limbs) tried first.
bool AutoplayBot::AimAtEnemy(const glm::vec3& from, float now, const BotThrow& thrown)
{
    const Player* player = Player::Instance();
    if (!player)
        return false;
    const glm::vec3 rider = player->GetTransform().Position();
    struct Choice {
        CharacterPartController* part;
        BotTarget target;
        float score;
    };
    std::vector<Choice> choices;
    // An enemy a UFO has come for is left to it: its pull would bend a dart's flight anywhere.
    std::set<const Enemy*> taken;
    for (const UfoFlay* ufo : GetEngine().FindComponents<UfoFlay>())
        taken.insert(ufo->AtackingEnemy.Get());
    for (Enemy* enemy : GetEngine().FindComponents<Enemy>()) {
        if (!enemy->isAlive || !enemy->NeedMove || !enemy->Parts || !enemy->Parts->Alive || taken.count(enemy))
            continue;
        const float distance = glm::distance(enemy->GetTransform().Position(), rider);
        const glm::vec3 walk = Walk(*enemy);
        for (CharacterPartController* part : enemy->Object().GetComponentsInChildren<CharacterPartController>()) {
            if (!part->IsAlive || part->Parts.empty() || !part->Parts.front() || !aimed_.Fresh(part, now))
                continue;
            const BotTarget zone = BotTarget::On(part->Parts.front()->Object(), walk);
            if (hazards_.Blocked(from, zone.Point))
                continue;
            choices.push_back({part, {zone.Point, &enemy->Object(), walk, true}, distance + 100.0f * static_cast<float>(Priority(part->PartType))});
        }
    }
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.score < b.score; });
    for (const Choice& choice : choices) {
        if (!thrown(choice.target))
            continue;
        aimed_.Aimed(choice.part, now, kRetargetSeconds);
        return true;
    }
    return false;
}

// How fast an enemy walks at the rider; one that has stopped to attack stands.
glm::vec3 AutoplayBot::Walk(const Enemy& enemy) const
{
    const Player* player = Player::Instance();
    if (!player)
        return glm::vec3(0.0f);
    const glm::vec3 towards = player->GetTransform().Position() - enemy.GetTransform().Position();
    const glm::vec3 flat(towards.x, 0.0f, towards.z);
    if (glm::length(flat) <= enemy.ShootDistance)
        return glm::vec3(0.0f);
    return glm::normalize(flat) * enemy.MoveSpeed;
}

// Where the next dart leaves the hand, seen from the camera as the last release showed it.
glm::vec3 AutoplayBot::ReleasePoint(const ShootLogicSimple& mode) const
{
    const engine::Camera* camera = engine::Camera::Main();
    const Bulet* dart = mode.CurentBullet.Get();
    if (camera && knowsRelease_)
        return camera->GetTransform().TransformPoint(releaseFromCamera_);
    return dart ? dart->GetTransform().Position() : glm::vec3(0.0f);
}

// The dart flies from the hand at what the tap's camera ray meets first on the hit layer. So the
// tap goes on the point where the dart's line from the hand to the target (led for the time the
// dart takes, or else where it is now) enters it: the dart then meets it head on rather than
// grazing the side the camera sees. None when the camera ray through that point or the dart's
// line would meet something else first, or the camera ray nothing, or when a dart that missed
// would fly on into a fork's sign.
std::optional<glm::vec2> AutoplayBot::TapPointAt(const BotTarget& target, const ShootLogicSimple& mode) const
{
    const engine::Camera* camera = engine::Camera::Main();
    const Bulet* dart = mode.CurentBullet.Get();
    if (!camera || !dart || !target.Body)
        return std::nullopt;
    const glm::vec3 from = ReleasePoint(mode);
    const float mass = dart->rig ? dart->rig->Mass : 1.0f;
    const float speed = mass > 0.0f ? dart->FlayForce / mass : 0.0f;
    const float flight = speed > 0.0f ? glm::distance(from, target.Point) / speed + kReleaseDelay : 0.0f;
    std::uniform_real_distribution<float> pixels(-kShakePixels, kShakePixels);
    const float shakeX = pixels(shake_.generator);
    const glm::vec2 shake(shakeX, pixels(shake_.generator));
    const glm::vec2 size = engine::Input::ScreenSize();
    for (const glm::vec3& aim : {target.Point + target.Velocity * flight, target.Point}) {
        engine::RaycastHit hit;
        // Only trigger volumes, or nothing yet where a walker is led to, lie on the dart's line to it.
        const bool lineMeets = Meets(from, aim - from, glm::distance(from, aim) + kDartReach, false, hit);
        if (lineMeets && !IsTarget(hit, target))
            continue;
        const glm::vec3 screen = camera->WorldToScreenPoint(lineMeets ? hit.Point : aim);
        const glm::vec2 tap = glm::vec2(screen.x, screen.y) + shake;
        if (screen.z <= 0.0f || tap.x < 0.0f || tap.y < 0.0f || tap.x > size.x || tap.y > size.y)
            continue;
        const engine::Ray ray = camera->ScreenPointToRay(tap);
        if (Meets(ray.Origin, ray.Direction, engine::kInfiniteDistance, true, hit) && IsTarget(hit, target) &&
            BotRoutes::SparesSigns(GetEngine(), from, hit.Point - from, target))
            return tap;
    }
    return std::nullopt;
}

bool AutoplayBot::Meets(const glm::vec3& origin, const glm::vec3& direction, float reach, bool hitTriggers, engine::RaycastHit& hit)
{
    const float length = glm::length(direction);
    return length > 0.0f && engine::Physics::Raycast(origin, direction / length, reach, engine::Physics::GetMask({"NoCollision"}), hit, hitTriggers);
}

// The collider met belongs to the target, or to any living enemy where that will do.
bool AutoplayBot::IsTarget(const engine::RaycastHit& hit, const BotTarget& target)
{
    if (!hit.Object)
        return false;
    if (hit.Object->GetTransform().IsChildOf(target.Body->GetTransform()))
        return true;
    const Enemy* met = target.AnyEnemy ? hit.Object->GetComponentInParent<Enemy>() : nullptr;
    return met && met->isAlive;
}

// The earnings when the rider stops at the last arena, so the line can tell what the finale paid.
void AutoplayBot::WatchFinale()
{
    const MovingController* mover = MovingController::Instance();
    if (coinsBeforeFinale_ >= 0 || !mover || !mover->IsOnArena || mover->Objectives.empty())
        return;
    if (mover->ActualArena.Get() == mover->Objectives.back().Get())
        coinsBeforeFinale_ = InGameMoneyHelper::CurentEarnedMoney();
}

std::string AutoplayBot::FinaleKind() const
{
    if (BotBalloonFinale::Present(GetEngine()))
        return "balloons";
    if (BotHelicopterFinale::Present(GetEngine()))
        return "helicopter";
    return BotFillFinale::Present(GetEngine()) ? "fill" : "none";
}

void AutoplayBot::Register(engine::Registry& registry)
{
    registry.Component<AutoplayBot>(engine::AutoplayDriver::kTypeName).Field("Attempts", &AutoplayBot::Attempts);
}

}
