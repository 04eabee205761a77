#include "game/qa/AutoplayBot.h"

#include <nlohmann/json.hpp>

#include "game/flow/GameManager.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/flow/RestartButton.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/WinMultipler.h"
#include "game/services/SdkFront.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/reflect/Registry.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

constexpr int kFinger = 0;
// A tap is held this many frames, so it is seen whatever the time scale.
constexpr int kTapFrames = 3;
constexpr double kLevelTimeoutSeconds = 600.0;
constexpr double kLeaveTimeoutSeconds = 30.0;

double Now() { return engine::Time::RealtimeSinceStartup(); }

}

void AutoplayBot::Begin(int firstLevel, int lastLevel)
{
    firstLevel_ = firstLevel;
    lastLevel_ = lastLevel;
    level_ = firstLevel;
    GamePrefs::SetCurrentLevel(firstLevel - 1);
    levelStartSeconds_ = Now();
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
    switch (state_) {
    case State::WaitingForLevel: StartLevel(); break;
    case State::Playing: WatchRide(); break;
    case State::LeavingLevel: LeaveLevel(); break;
    case State::Done: break;
    }
    if (state_ != State::Done && Now() - levelStartSeconds_ > kLevelTimeoutSeconds)
        EndLevel("lost", "timeout");
}

// The middle of the screen: below the top band and clear of the start screen's buttons.
void AutoplayBot::StartLevel()
{
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsWaitingForTap() || heldFrames_ >= 0)
        return;
    level_ = GamePrefs::GetCurrentLevel() + 1;
    finished_.clear();
    stops_.clear();
    subscribed_ = false;
    levelStartSeconds_ = Now();
    Tap(engine::Input::ScreenSize() * glm::vec2(0.5f, 0.5f));
    state_ = State::Playing;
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
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->WasSeted())
        return;
    kills_ = InGameMoneyHelper::CurentKilledEnemy();
    coins_ = InGameMoneyHelper::CurentEarnedMoney();
    EndLevel(manager->HasWon() ? "won" : "lost", "");
}

void AutoplayBot::EndLevel(const std::string& result, const std::string& reason)
{
    nlohmann::json line = {{"level", level_},
                           {"result", result},
                           {"arenas_finished", finished_.size()},
                           {"stops", stops_.size()},
                           {"sim_seconds", Now() - levelStartSeconds_},
                           {"kills", kills_},
                           {"coins", coins_}};
    if (!reason.empty())
        line["reason"] = reason;
    lines_.push_back(line.dump());
    ++played_;
    if (result == "won")
        ++won_;
    const bool more = result == "won" && level_ < lastLevel_;
    if (more) {
        state_ = State::LeavingLevel;
        leaveStartSeconds_ = Now();
        return;
    }
    if (lastLevel_ > firstLevel_)
        lines_.push_back(nlohmann::json({{"event", "summary"}, {"levels_played", played_}, {"levels_won", won_}}).dump());
    state_ = State::Done;
}

// The win screen's button, then the interstitial's close button once its countdown has run.
void AutoplayBot::LeaveLevel()
{
    if (engine::LocalSdk* sdk = engine::LocalSdk::Current(); sdk && sdk->Overlay().Showing) {
        if (sdk->AdvertSecondsLeft() <= 0.0f)
            sdk->CloseAdvert();
        return;
    }
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->IsWaitingForTap()) {
        state_ = State::WaitingForLevel;
        return;
    }
    if (Now() - leaveStartSeconds_ > kLeaveTimeoutSeconds) {
        EndLevel("lost", "stuck after the win");
        return;
    }
    if (heldFrames_ >= 0)
        return;
    if (const WinMultipler* payout = GetEngine().FindComponent<WinMultipler>(); payout && !payout->IsPaying()) {
        TapPayoutChoice(*payout);
        return;
    }
    for (RestartButton* button : GetEngine().FindComponents<RestartButton>())
        if (!button->IsLose)
            if (engine::RectTransform* rect = button->GetComponent<engine::RectTransform>()) {
                Tap(rect->ScreenRect().Center());
                return;
            }
}

// Every other win watches the advert for the multiplied payout, when one is ready.
void AutoplayBot::TapPayoutChoice(const WinMultipler& payout)
{
    const bool advert = won_ % 2 == 0 && SdkFront::IsRewardedReady();
    const engine::Transform* button = payout.GetTransform().Find(advert ? "Buttons/Rewarded" : "Buttons/NoThanks");
    if (!button)
        return;
    if (engine::RectTransform* rect = button->Owner().GetComponent<engine::RectTransform>())
        Tap(rect->ScreenRect().Center());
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

void AutoplayBot::Register(engine::Registry& registry) { registry.Component<AutoplayBot>(engine::AutoplayDriver::kTypeName); }

}
