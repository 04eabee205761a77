#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/sdk/PublisherSdk.h"

namespace engine {

// Timings and answers of the local SDK; all delays are seconds of real time.
struct LocalSdkSettings {
    float AdvertLoadSeconds = 2.0f;
    float AdvertSeconds = 5.0f;
    // Remote values are answered as soon as remote.json is read; a pretend delay tries the time-out.
    float RemoteFetchSeconds = 0.0f;
    bool PrivacySettingsNeeded = false;
};

// The advert while one is up (AdvertScreen shows it): what it is for and when its countdown ends.
struct AdvertOverlay {
    enum class Kind { Rewarded, Interstitial };
    bool Showing = false;
    Kind AdKind = Kind::Rewarded;
    std::string Placement;
    std::int64_t EndsAtRealTicks = 0;
};

// The SDK that ships with the game: simulated adverts on the engine's real-time clock, analytics
// appended to analytics.jsonl and remote values read from remote.json in the data folder.
// Offline (Environment::Offline) adverts are never ready and the remote fetch never completes.
class LocalSdk : public EngineSystem, public PublisherSdk {
public:
    enum class RateUsAnswer { Rate, Later, Never };

    explicit LocalSdk(Engine& engine);

    LocalSdkSettings Settings;

    static LocalSdk* Current();

    // The advert on screen, and its close button: a rewarded advert closed before its countdown
    // ends is not watched. Results reach their callbacks at the end of the frame.
    const AdvertOverlay& Overlay() const { return overlay_; }
    float AdvertSecondsLeft() const;
    void CloseAdvert();

    // The rate-us prompt and the privacy pages are pages of their own on screen (SdkDialog), answered
    // by a tap or through these calls; every request and answer is written to the log.
    bool IsRateUsShowing() const { return rateUsShowing_; }
    void AnswerRateUs(RateUsAnswer answer);
    // "PrivacySettings", "PrivacyPolicy" or "TermsOfUse" while one is up, else empty.
    const std::string& PrivacyPageShowing() const { return pageName_; }
    void ClosePrivacyPage();

    // EngineSystem
    void LateFrame() override;

    // PublisherSdk
    bool IsRewardedReady() const override { return rewardedReady_; }
    Notification<bool>& RewardedReadyChanged() override { return rewardedReadyChanged_; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> result) override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
    void ShowBanners() override;
    void LogEvent(int targetMask, const std::string& name, const AnalyticsParams& params, bool flagA, bool flagB) override;
    void MissionStarted(int mission, const AnalyticsParams& params) override;
    void MissionComplete(const AnalyticsParams& params) override;
    void MissionFailed(const AnalyticsParams& params) override;
    void LevelUp(int level, const AnalyticsParams& params) override;
    Notification<bool>& RemoteFetched() override { return remoteFetched_; }
    bool IsRemoteFetchComplete() const override { return remoteFetchComplete_; }
    std::string RemoteValue(const std::string& key) const override;
    bool PrivacySettingsNeeded() const override;
    void ShowPrivacySettings(std::function<void()> closed) override;
    void ShowPrivacyPolicy() override;
    void ShowTermsOfUse() override;
    void ShowRateUs() override;
    bool IsRateUsAllowed(const std::string& source) const override;
    bool IsInternetConnected() const override;
    // The privacy-settings region consents under GDPR; the other one is the US, under CCPA.
    bool IsCcpaJurisdiction() const override { return !PrivacySettingsNeeded(); }
    std::string ConsentTypeName() const override { return PrivacySettingsNeeded() ? "Gdpr" : "Ccpa"; }

private:
    std::int64_t Now() const;
    bool HasPassed(std::int64_t since, float seconds) const;
    void UpdateReadiness();
    void FinishFetch();
    void Deliver(std::function<void()> callback) { queue_.push_back(std::move(callback)); }
    void PutUp(AdvertOverlay::Kind kind, const std::string& placement);

    Engine& engine_;
    bool rewardedReady_ = false;
    bool interstitialReady_ = false;
    // Real time when the current advert of each kind began to load.
    std::int64_t rewardedLoadStart_ = 0;
    std::int64_t interstitialLoadStart_ = 0;
    Notification<bool> rewardedReadyChanged_;
    AdvertOverlay overlay_;
    Ref<GameObject> screen_;
    std::function<void(bool)> rewardedResult_;
    std::function<void()> interstitialClosed_;
    std::vector<std::function<void()>> queue_;
    std::int64_t fetchStart_ = 0;
    bool remoteFetchComplete_ = false;
    std::map<std::string, std::string> remoteValues_;
    Notification<bool> remoteFetched_;
    void OpenPrivacyPage(const std::string& name, const std::string& title, const std::string& body, std::function<void()> closed);
    void RemoveScreen(Ref<GameObject>& screen);

    bool rateUsShowing_ = false;
    bool rateUsShownThisRun_ = false;
    Ref<GameObject> rateUsScreen_;
    Ref<GameObject> page_;
    std::string pageName_;
    std::function<void()> pageClosed_;
};

// Adds the local SDK to a new engine.
void InstallSdk(Engine& engine);

}
