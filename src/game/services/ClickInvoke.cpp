/*
 * Builds the SDK's analytics events from the saved preferences. One instance is kept; it listens
 * to the level manager's load event, and its other methods are called at the moments they report.
 * IsRetry is the state carried between calls: LevelStarted stores it and LevelPassed reports the
 * same start type again, so a pass relies on the start having been reported first.
 */
#include "game/services/ClickInvoke.h"

#include "game/Instance.h"
#include "game/flow/LevelManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/services/SdkFront.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

using Params = engine::AnalyticsParams;

int Level() { return GamePrefs::GetCurrentLevel(); }
// Saved level 0 is mission 1.
int Mission() { return Level() + 1; }
std::string StartType(bool retry) { return retry ? "retry" : "new"; }

}

ClickInvoke* ClickInvoke::Instance() { return InstanceOf<ClickInvoke>(); }

void ClickInvoke::Awake()
{
    // A second copy removes its whole object and leaves the first one registered.
    if (Instance() && Instance() != this) {
        GetEngine().Destroy(Object());
        return;
    }
    SetInstance(this);
}

void ClickInvoke::Start()
{
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLoaded.AddListener(*this, [this] { OnLevelLoaded(); });
    // OnLevelLoaded calls SetNotFirstTime later, so a new player's level-up is sent from here,
    // without parameters.
    if (GamePrefs::IsFirstTime())
        SdkFront::LevelUp(Mission(), {});
}

void ClickInvoke::OnLevelLoaded()
{
    GamePrefs::SetNotFirstTime();
    if (SdkFront::IsPresent())
        SdkFront::ShowBanners();
}

void ClickInvoke::LevelStarted()
{
    // Read before SetStarted below records this attempt, and kept for LevelPassed.
    IsRetry = GamePrefs::IsRetray();
    SdkFront::MissionStarted(Mission(), {{"missionStartedType", StartType(IsRetry)}, {"CoinBalance", GamePrefs::GetCoins()}});
    GamePrefs::SetStarted();
}

void ClickInvoke::LevelPassed()
{
    Params params = {{"CoinBalance", GamePrefs::GetCoins()}, {"missionStartedType", StartType(IsRetry)}};
    SdkFront::LevelUp(Mission(), params);
    // Added after LevelUp, so only MissionComplete carries it. It is the plain saved level: with 5
    // saved, LevelUp gets 6 and missionID is 5.
    params.emplace_back("missionID", Level());
    SdkFront::MissionComplete(params);
}

void ClickInvoke::LevelFilled(float place)
{
    SdkFront::MissionFailed({{"missionID", Mission()}, {"CoinBalance", GamePrefs::GetCoins()}});
}

void ClickInvoke::SendPlatformStarted(const std::string& place)
{
    if (place == "!")
        return;
    SdkFront::LogEvent("PlatformStarted", {{"missionID", Mission()}, {"platformIndex", place}});
}

// Leaving an arena is not reported.
void ClickInvoke::SendPlatformFinished(const std::string& place) {}

void ClickInvoke::ShopActionEvent(const std::string& data)
{
    SdkFront::LogEvent("shopAction", {{"lastMissionID", Mission()}, {"type", data}});
}

void ClickInvoke::ShopVisitEvent() { SdkFront::LogEvent("shopVisit", {{"lastMissionID", Mission()}}); }

// Uses the current mission; the overload below takes a number from callers that shift it, as
// AdNotReadyClicked does with LevelDiferences.
void ClickInvoke::RVClickedEvent(const std::string& place, int ready) { RVClickedEvent(place, ready, Mission()); }

void ClickInvoke::RVClickedEvent(const std::string& place, int ready, int level)
{
    SdkFront::LogEvent("rvClicked", {{"lastMissionID", level}, {"adReady", ready}, {"location", place}});
}

void ClickInvoke::RVWatchedEvent(const std::string& place) { RVWatchedEvent(place, Mission()); }

void ClickInvoke::RVWatchedEvent(const std::string& place, int level)
{
    SdkFront::LogEvent("rvWatched", {{"lastMissionID", level}, {"location", place}});
}

void ClickInvoke::RVImpresionEvent(const std::string& place, int level)
{
    // Readiness is asked for at the moment of logging, while RVClickedEvent takes it from its
    // caller.
    SdkFront::LogEvent("rvImpression", {{"lastMissionID", level}, {"adReady", SdkFront::IsRewardedReady()}, {"location", place}});
}

}
