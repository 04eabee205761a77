#pragma once
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Notification.h"

namespace engine {

// One analytics parameter value: an integer, a boolean or a text.
using AnalyticsValue = std::variant<int, bool, std::string>;
// Analytics parameters by name, in the order they were added.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// The device preference the SDK keeps once the player declined the rate-us prompt for good (1).
inline constexpr const char* kRateUsNeverShowKey = "PlumixRateUsNeverShow";

// The publisher's SDK as the game reaches it: adverts, analytics, remote values, privacy pages and
// rate-us. Every callback and notification arrives on the main thread.
class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    // The SDK installed in the current engine, or null.
    static PublisherSdk* Current();

    virtual bool IsRewardedReady() const = 0;
    // Raised with the new readiness whenever it changes.
    virtual Notification<bool>& RewardedReadyChanged() = 0;
    // The result comes once, later: true only when the advert was watched to the end.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> result) = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Continue comes exactly once: when the advert closes, or at once when none is shown.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> closed) = 0;
    virtual void ShowBanners() = 0;

    virtual void LogEvent(int targetMask, const std::string& name, const AnalyticsParams& params, bool flagA, bool flagB) = 0;
    virtual void MissionStarted(int mission, const AnalyticsParams& params) = 0;
    virtual void MissionComplete(const AnalyticsParams& params) = 0;
    virtual void MissionFailed(const AnalyticsParams& params) = 0;
    virtual void LevelUp(int level, const AnalyticsParams& params) = 0;

    // Raised when the remote values have been fetched.
    virtual Notification<bool>& RemoteFetched() = 0;
    virtual bool IsRemoteFetchComplete() const = 0;
    // Empty when the key has no value.
    virtual std::string RemoteValue(const std::string& key) const = 0;

    virtual bool PrivacySettingsNeeded() const = 0;
    virtual void ShowPrivacySettings(std::function<void()> closed) = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTermsOfUse() = 0;
    // Returns at once; the prompt runs on its own.
    virtual void ShowRateUs() = 0;
    virtual bool IsRateUsAllowed(const std::string& source) const = 0;
    virtual bool IsInternetConnected() const = 0;

    // The consent rules the player falls under, for the QA privacy probe; an SDK that knows no
    // regions answers no CCPA and consent "None".
    virtual bool IsCcpaJurisdiction() const { return false; }
    virtual std::string ConsentTypeName() const { return "None"; }
};

}
