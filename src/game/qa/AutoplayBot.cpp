#include "game/qa/AutoplayBot.h"

#include <nlohmann/json.hpp>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/flow/GameManager.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/flow/RestartButton.h"
#include "game/hud/HeadshootCounter.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/LoseUI.h"
#include "game/results/WinMultipler.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/services/SdkFront.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootLogicSimple.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/reflect/Registry.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

constexpr int kFinger = 0;
// A tap is held this many frames, so it is seen whatever the time scale.
constexpr int kTapFrames = 3;
// A player reads a screen for a moment before tapping it; pictures of the screens rely on it too.
constexpr double kLookSeconds = 1.0;
constexpr double kLevelTimeoutSeconds = 600.0;
constexpr double kScreenTimeoutSeconds = 60.0;

double Now() { return engine::Time::RealtimeSinceStartup(); }

}

void AutoplayBot::Begin(int firstLevel, int lastLevel, const engine::AutoplaySettings& settings)
{
    settings_ = settings;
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
    if (heldFrames_ >= 0 && ++heldFrames_ >= kTapFrames)
        ReleaseTap();
    if (state_ == State::Done)
        return;
    if (engine::LocalSdk* sdk = engine::LocalSdk::Current(); sdk && sdk->Overlay().Showing) {
        CloseAdvert();
        // The advert's result reaches the screen under it after the overlay has gone: a fresh
        // look at that screen keeps the bot from tapping it again before the reward lands.
        stateSeconds_ = Now();
        return;
    }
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

// A fresh level, or the same one again after a restart. The tap goes to the middle of the screen:
// below the top band and clear of the start screen's buttons.
void AutoplayBot::StartLevel()
{
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsWaitingForTap() || heldFrames_ >= 0 || !Looked())
        return;
    level_ = GamePrefs::GetCurrentLevel() + 1;
    ++attempt_;
    finished_.clear();
    stops_.clear();
    subscribed_ = false;
    dartInHand_ = nullptr;
    darts_ = revives_ = kills_ = coins_ = headshots_ = 0;
    levelStartSeconds_ = Now();
    Tap(engine::Input::ScreenSize() * glm::vec2(0.5f, 0.5f));
    EnterState(State::Playing);
}

void AutoplayBot::WatchRide()
{
    MovingController* mover = MovingController::Instance();
    if (mover && !subscribed_) {
        subscribed_ = true;
        for (std::size_t i = 1; i < mover->Objectives.size(); ++i)
            if (MovingArena* arena = mover->Objectives[i].Get())
                arena->OnFinishedArena.Add(*this, [this](MovingArena& done) { finished_.insert(&done); });
    }
    if (mover && mover->IsOnArena && mover->ActualArena)
        stops_.insert(mover->ActualArena.Get());
    CountDarts();
    if (!settings_.HoldFire)
        Fight();
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->WasSeted())
        return;
    kills_ = InGameMoneyHelper::CurentKilledEnemy();
    coins_ = InGameMoneyHelper::CurentEarnedMoney();
    headshots_ = HeadshootCounter::CurentHeadshoot();
    levelEndSeconds_ = Now();
    EnterState(manager->HasWon() ? State::Paying : State::Lost);
}

// A dart leaves the hand when the hand's dart goes away.
void AutoplayBot::CountDarts()
{
    const ShootController* shooter = ShootController::Instance();
    const auto* logic = shooter ? dynamic_cast<const ShootLogicSimple*>(shooter->ActoalShooting.Get()) : nullptr;
    const Bulet* held = logic ? logic->CurentBullet.Get() : nullptr;
    if (dartInHand_ && held != dartInHand_)
        ++darts_;
    dartInHand_ = held;
}

// While stopped at an arena with a dart in the hand: the head of its nearest living enemy.
void AutoplayBot::Fight()
{
    const MovingController* mover = MovingController::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    if (!mover || !mover->IsOnArena || !mover->ActualArena || !camera || !dartInHand_ || heldFrames_ >= 0)
        return;
    const glm::vec3 eye = camera->GetTransform().Position();
    const Enemy* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const engine::Ref<IObjective>& objective : mover->ActualArena->Objectives) {
        const auto* enemy = dynamic_cast<const Enemy*>(objective.Get());
        if (!enemy || !enemy->IsAlive() || !enemy->Parts || !enemy->Parts->Head)
            continue;
        const float distance = glm::distance(eye, enemy->GetTransform().Position());
        if (!nearest || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return;
    const glm::vec3 screen = camera->WorldToScreenPoint(nearest->Parts->Head->GetTransform().Position());
    if (screen.z > 0.0f)
        Tap({screen.x, screen.y});
}

// The payout choice, then the coin flight; the level is over once the continue button is up.
void AutoplayBot::Pay()
{
    const WinMultipler* payout = GetEngine().FindComponent<WinMultipler>();
    if (!payout || heldFrames_ >= 0 || !Looked())
        return;
    if (!payout->IsPaying()) {
        TapObject(payout->GetTransform().Find(WantsAdvert() ? "Buttons/Rewarded" : "Buttons/NoThanks"));
        return;
    }
    for (RestartButton* button : GetEngine().FindComponents<RestartButton>()) {
        if (button->IsLose)
            continue;
        coinsPaid_ += payout->GetMoneyResult();
        WriteLine("won", "");
        if (level_ >= lastLevel_) {
            Finish();
            return;
        }
        TapObject(&button->GetTransform());
        EnterState(State::WaitingForLevel);
        return;
    }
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
    nlohmann::json line = {{"level", level_},
                           {"result", result},
                           {"attempt", attempt_},
                           {"arenas_finished", finished_.size()},
                           {"stops", stops_.size()},
                           {"sim_seconds", end - levelStartSeconds_},
                           {"darts", darts_},
                           {"headshots", headshots_},
                           {"kills", kills_},
                           {"coins", coins_},
                           {"paid", payout ? payout->GetMoneyResult() : 0},
                           {"revives", revives_}};
    if (!reason.empty())
        line["reason"] = reason;
    lines_.push_back(line.dump());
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
    if (lastLevel_ > firstLevel_)
        lines_.push_back(nlohmann::json({{"event", "summary"},
                                         {"levels_played", played_},
                                         {"levels_won", won_},
                                         {"darts", dartsTotal_},
                                         {"headshots", headshotsTotal_},
                                         {"coins_paid", coinsPaid_},
                                         {"coins_at_start", coinsAtStart_},
                                         {"coins_saved", GamePrefs::GetCoins()}})
                             .dump());
    EnterState(State::Done);
}

void AutoplayBot::EnterState(State state)
{
    state_ = state;
    stateSeconds_ = Now();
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

bool AutoplayBot::Looked() const { return Now() - stateSeconds_ >= kLookSeconds; }

void AutoplayBot::TapObject(const engine::Transform* object)
{
    if (!object)
        return;
    engine::RectTransform* rect = object->Owner().GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    Tap(rect->ScreenRect().Center());
    // A button acts on its release, frames later: the screen gets a fresh look before the next choice.
    stateSeconds_ = Now();
}

void AutoplayBot::Tap(glm::vec2 screen)
{
    GetEngine().GetInput().PressFinger(kFinger, screen);
    heldFrames_ = 0;
}

void AutoplayBot::ReleaseTap()
{
    GetEngine().GetInput().ReleaseFinger(kFinger);
    heldFrames_ = -1;
}

void AutoplayBot::Register(engine::Registry& registry)
{
    registry.Component<AutoplayBot>(engine::AutoplayDriver::kTypeName).Field("Attempts", &AutoplayBot::Attempts);
}

}
