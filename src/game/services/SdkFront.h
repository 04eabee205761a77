#pragma once
#include <functional>
#include <string>

#include "platform/core/Notification.h"
#include "platform/core/Object.h"
#include "platform/sdk/PublisherSdk.h"

namespace game {

// The game's one way to the publisher's SDK. Without an SDK every call is answered the safe way:
// adverts never ready (results false, continue at once), no remote values, nothing logged.
class SdkFront {
public:
    // Whether the SDK's manager is present.
    static bool IsPresent();

    static bool IsRewardedReady();
    // The listener goes by itself once owner is removed; 0 without an SDK.
    static engine::ListenerId AddRewardedReadyListener(const engine::Object& owner, std::function<void(bool)> listener);
    static void RemoveRewardedReadyListener(engine::ListenerId id);
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> result);
    static bool IsInterstitialReady();
    static void ShowInterstitial(const std::string& placement, std::function<void()> closed);
    static void ShowBanners();

    // Named events always go to target 4 with both flags off.
    static void LogEvent(const std::string& name, const engine::AnalyticsParams& params);
    static void MissionStarted(int mission, const engine::AnalyticsParams& params);
    static void MissionComplete(const engine::AnalyticsParams& params);
    static void MissionFailed(const engine::AnalyticsParams& params);
    static void LevelUp(int level, const engine::AnalyticsParams& params);

    static engine::ListenerId AddRemoteFetchListener(const engine::Object& owner, std::function<void(bool)> listener);
    static bool IsRemoteFetchComplete();
    static std::string RemoteValue(const std::string& key);

    static bool PrivacySettingsNeeded();
    static void ShowPrivacySettings(std::function<void()> closed);
    static void ShowPrivacyPolicy();
    static void ShowTermsOfUse();
    static void ShowRateUs();
    static bool IsRateUsAllowed(const std::string& source);
    static bool IsInternetConnected();
    static bool IsCcpaJurisdiction();
    static std::string ConsentTypeName();
    // The SDK's mark that the player declined the rate-us prompt for good (0 when never).
    static int RateUsNeverShow();
};

}
