/*
 * Passes the game's SDK calls to whatever publisher SDK object is current at the moment of the
 * call, and gives a fixed answer when there is none. Queries then return false, an empty string or
 * "None", listener calls return id 0, and plain commands do nothing. Advert requests still run
 * their callback, so a flow that waits for an advert goes on. No state is kept here, so calls need
 * no set-up and no fixed order.
 */
#include "game/services/SdkFront.h"

#include "platform/device/DevicePrefs.h"

namespace game {
namespace {
// Asked again on every call and not stored, so the answer follows an SDK that turns up after
// start-up. The result may be null, which is why callers test it first.
engine::PublisherSdk* Sdk() { return engine::PublisherSdk::Current(); }
constexpr int kAnalyticsTarget = 4;
}

bool SdkFront::IsPresent() { return Sdk() != nullptr; }

bool SdkFront::IsRewardedReady() { return Sdk() && Sdk()->IsRewardedReady(); }

engine::ListenerId SdkFront::AddRewardedReadyListener(const engine::Object& owner, std::function<void(bool)> listener)
{
    // Without an SDK the listener is dropped, not queued: a caller that gets 0 has to add it again
    // later to hear anything.
    return Sdk() ? Sdk()->RewardedReadyChanged().Add(owner, std::move(listener)) : 0;
}

void SdkFront::RemoveRewardedReadyListener(engine::ListenerId id)
{
    if (Sdk())
        Sdk()->RewardedReadyChanged().Remove(id);
}

void SdkFront::ShowRewarded(const std::string& placement, std::function<void(bool)> result)
{
    // Without an SDK the result arrives before this call returns, so the caller's state must be
    // ready beforehand. An empty std::function is skipped because calling one throws.
    if (Sdk())
        Sdk()->ShowRewarded(placement, std::move(result));
    else if (result)
        result(false);
}

bool SdkFront::IsInterstitialReady() { return Sdk() && Sdk()->IsInterstitialReady(); }

void SdkFront::ShowInterstitial(const std::string& placement, std::function<void()> closed)
{
    // No advert counts as one already closed, so whatever follows it runs at once.
    if (Sdk())
        Sdk()->ShowInterstitial(placement, std::move(closed));
    else if (closed)
        closed();
}

void SdkFront::ShowBanners()
{
    if (Sdk())
        Sdk()->ShowBanners();
}

void SdkFront::LogEvent(const std::string& name, const engine::AnalyticsParams& params)
{
    if (Sdk())
        Sdk()->LogEvent(kAnalyticsTarget, name, params, false, false);
}

void SdkFront::MissionStarted(int mission, const engine::AnalyticsParams& params)
{
    if (Sdk())
        Sdk()->MissionStarted(mission, params);
}

void SdkFront::MissionComplete(const engine::AnalyticsParams& params)
{
    if (Sdk())
        Sdk()->MissionComplete(params);
}

void SdkFront::MissionFailed(const engine::AnalyticsParams& params)
{
    if (Sdk())
        Sdk()->MissionFailed(params);
}

void SdkFront::LevelUp(int level, const engine::AnalyticsParams& params)
{
    if (Sdk())
        Sdk()->LevelUp(level, params);
}

engine::ListenerId SdkFront::AddRemoteFetchListener(const engine::Object& owner, std::function<void(bool)> listener)
{
    return Sdk() ? Sdk()->RemoteFetched().Add(owner, std::move(listener)) : 0;
}

bool SdkFront::IsRemoteFetchComplete() { return Sdk() && Sdk()->IsRemoteFetchComplete(); }

// An empty string stands for "no value", which the readers of RemoteConfigHelper answer with their
// default.
std::string SdkFront::RemoteValue(const std::string& key) { return Sdk() ? Sdk()->RemoteValue(key) : std::string(); }

bool SdkFront::PrivacySettingsNeeded() { return Sdk() && Sdk()->PrivacySettingsNeeded(); }

void SdkFront::ShowPrivacySettings(std::function<void()> closed)
{
    if (Sdk())
        Sdk()->ShowPrivacySettings(std::move(closed));
}

void SdkFront::ShowPrivacyPolicy()
{
    if (Sdk())
        Sdk()->ShowPrivacyPolicy();
}

void SdkFront::ShowTermsOfUse()
{
    if (Sdk())
        Sdk()->ShowTermsOfUse();
}

void SdkFront::ShowRateUs()
{
    if (Sdk())
        Sdk()->ShowRateUs();
}

bool SdkFront::IsRateUsAllowed(const std::string& source) { return Sdk() && Sdk()->IsRateUsAllowed(source); }

bool SdkFront::IsInternetConnected() { return Sdk() && Sdk()->IsInternetConnected(); }

bool SdkFront::IsCcpaJurisdiction() { return Sdk() && Sdk()->IsCcpaJurisdiction(); }

std::string SdkFront::ConsentTypeName() { return Sdk() ? Sdk()->ConsentTypeName() : "None"; }

// Read from the device store and not from the SDK object, so the mark is available without an SDK
// too.
int SdkFront::RateUsNeverShow() { return engine::DevicePrefs::GetInt(engine::kRateUsNeverShowKey, 0); }

}
