/*
 * Plays the part of an advert, analytics, remote-values and privacy SDK on the local machine.
 * Adverts are a timed overlay: load timers make them ready, PutUp shows a screen, and CloseAdvert
 * hands out the result and restarts that kind's timer. LateFrame refreshes readiness, finishes the
 * remote fetch and then runs the queued callbacks. Analytics events are appended as JSON lines in
 * the data folder, and remote values come from a JSON file there. The privacy pages and the rating
 * prompt each keep one open screen at a time.
 */
#include "platform/sdk/LocalSdk.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/core/SmallFile.h"
#include "platform/device/DevicePrefs.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/sdk/SdkDialog.h"

namespace engine {
namespace {

constexpr const char* kAnalyticsFile = "analytics.jsonl";
constexpr const char* kRemoteFile = "remote.json";
constexpr std::size_t kRemoteFileMaxBytes = 1 << 20;

const Environment& Env() { return Statics<Environment>(); }

std::string WallClockStamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part within the second: 1700000000123 ms gives 123, printed as ".123Z";
    // the padding keeps three digits, so 7 becomes ".007Z".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%s.%03dZ", text, static_cast<int>(millis));
    return stamp;
}

nlohmann::ordered_json ToJson(const AnalyticsParams& params)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& param : params)
        std::visit([&object, &param](const auto& plain) { object[param.first] = plain; }, param.second);
    return object;
}

// Past this size the log moves to analytics.jsonl.1 (replacing the older one) and starts again.
constexpr off_t kAnalyticsRotateBytes = 4 << 20;

// Drops a last line cut short (a full disk, a kill mid-write), so the next event never glues onto it.
void CutPartialLine(int fd, off_t size)
{
    char last = '\n';
    if (size == 0 || ::pread(fd, &last, 1, size - 1) != 1 || last == '\n')
        return;
    char buffer[4096];
    off_t end = size;
    while (end > 0) {
        // Reads backwards a block at a time for the last newline. With 10000 bytes the first block
        // starts at 5904; a newline at index 96 cuts the file to 5904 + 96 + 1 = 6001 bytes, which
        // keeps the newline itself. The next block ends where this one began.
        const off_t from = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        const ssize_t count = ::pread(fd, buffer, static_cast<std::size_t>(end - from), from);
        if (count <= 0)
            break;
        for (ssize_t i = count - 1; i >= 0; --i)
            if (buffer[i] == '\n') {
                (void)::ftruncate(fd, from + i + 1);
                return;
            }
        end = from;
    }
    (void)::ftruncate(fd, 0);
}

int OpenAnalytics(const std::filesystem::path& file)
{
    // Read access is for CutPartialLine, and O_APPEND puts each write at the current end.
    // O_NONBLOCK keeps the open from waiting on a special file, which the S_ISREG test then turns
    // away.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    if (info.st_size < kAnalyticsRotateBytes) {
        CutPartialLine(fd, info.st_size);
        return fd;
    }
    ::close(fd);
    std::filesystem::path older = file;
    older += ".1";
    std::error_code error;
    // A failed rename is ignored: the open below then carries on in the same file, and the next
    // event tries the rotation again.
    std::filesystem::rename(file, older, error);
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

// One line per event, appended whole or not at all; without a data folder nothing is written.
void Append(nlohmann::ordered_json line)
{
    const std::filesystem::path folder = Env().DataDir;
    if (folder.empty())
        return;
    nlohmann::ordered_json stamped = {{"time", WallClockStamp()}, {"realtime", Time::RealtimeSinceStartup()}};
    stamped.update(line);
    // dump() without an indent escapes line breaks inside texts, so one event stays one line.
    const std::string text = stamped.dump() + '\n';
    const int fd = OpenAnalytics(folder / kAnalyticsFile);
    struct stat before {};
    const bool opened = fd >= 0 && ::fstat(fd, &before) == 0;
    const bool written = opened && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (opened && !written)
        (void)::ftruncate(fd, before.st_size);
    if (fd >= 0)
        ::close(fd);
    if (!written)
        Log::Warning(std::string("analytics event not written to ") + kAnalyticsFile);
}

// A remote value may be written as text, number or boolean; anything else makes the file unusable.
bool ReadRemoteValues(const std::filesystem::path& file, std::map<std::string, std::string>& out, std::string& problem)
{
    std::string text;
    if (SmallFile::Read(file, kRemoteFileMaxBytes, text, problem) != SmallFile::Status::Read) {
        problem = problem.empty() ? "is missing" : problem;
        return false;
    }
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problem = "is not a JSON object of keys and texts";
        return false;
    }
    // Collected apart from out, so a bad entry halfway leaves the caller's map as it was.
    std::map<std::string, std::string> values;
    // Numbers and booleans become their JSON text: 3 gives "3", true gives "true".
    for (const auto& [key, value] : root.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[key] = value.dump();
        else {
            problem = "\"" + key + "\" is not a text";
            return false;
        }
    }
    out = std::move(values);
    return true;
}

}

LocalSdk::LocalSdk(Engine& engine) : engine_(engine)
{
    // Loading starts with the SDK, so adverts and remote values become available only after their
    // Settings delays.
    rewardedLoadStart_ = interstitialLoadStart_ = fetchStart_ = Now();
}

LocalSdk* LocalSdk::Current() { return Engine::HasCurrent() ? Engine::Current().GetSystem<LocalSdk>() : nullptr; }

std::int64_t LocalSdk::Now() const { return engine_.GetClock().realTicks; }

// Inclusive: with 2 seconds, exactly 2 after since counts as passed, and 0 seconds passes at once.
bool LocalSdk::HasPassed(std::int64_t since, float seconds) const { return Now() >= since + Time::ToTicks(seconds); }

void LocalSdk::LateFrame()
{
    UpdateReadiness();
    // While offline the finish is held back but the start time stays, so an overdue fetch finishes
    // in the first frame that is online.
    if (!remoteFetchComplete_ && !Env().Offline && HasPassed(fetchStart_, Settings.RemoteFetchSeconds))
        FinishFetch();
    // Callbacks may queue more; swapping first keeps those for the next frame and leaves the list
    // being walked unchanged.
    std::vector<std::function<void()>> due;
    due.swap(queue_);
    for (std::function<void()>& callback : due)
        callback();
}

// ---- adverts ----

void LocalSdk::UpdateReadiness()
{
    const bool online = !Env().Offline;
    const bool rewarded = online && !overlay_.Showing && HasPassed(rewardedLoadStart_, Settings.AdvertLoadSeconds);
    // Raised only on a change, and after the member is set, so a listener that asks sees the new
    // state.
    if (rewarded != rewardedReady_) {
        rewardedReady_ = rewarded;
        rewardedReadyChanged_.Raise(rewarded);
    }
    interstitialReady_ = online && !overlay_.Showing && HasPassed(interstitialLoadStart_, Settings.AdvertLoadSeconds);
}

void LocalSdk::ShowRewarded(const std::string& placement, std::function<void(bool)> result)
{
    if (!rewardedReady_ || overlay_.Showing) {
        if (result)
            Deliver([result] { result(false); });
        return;
    }
    rewardedResult_ = std::move(result);
    PutUp(AdvertOverlay::Kind::Rewarded, placement);
}

void LocalSdk::ShowInterstitial(const std::string& placement, std::function<void()> closed)
{
    if (!interstitialReady_ || overlay_.Showing) {
        // Here a refusal calls back before returning, so the caller's own state must be ready for
        // it before the call.
        if (closed)
            closed();
        return;
    }
    interstitialClosed_ = std::move(closed);
    PutUp(AdvertOverlay::Kind::Interstitial, placement);
}

void LocalSdk::PutUp(AdvertOverlay::Kind kind, const std::string& placement)
{
    Log::Info(std::string("advert: ") + (kind == AdvertOverlay::Kind::Rewarded ? "rewarded " : "interstitial ") + placement);
    // Filled before the screen is created, since the screen reads its remaining time from here.
    // The end is a fixed moment: a 5 s advert put up at second 10 ends at 15.
    overlay_ = {true, kind, placement, Now() + Time::ToTicks(Settings.AdvertSeconds)};
    screen_ = &AdvertScreen::Create(engine_, placement).Object();
    UpdateReadiness();
}

float LocalSdk::AdvertSecondsLeft() const
{
    return overlay_.Showing && overlay_.EndsAtRealTicks > Now() ? Time::ToSeconds(overlay_.EndsAtRealTicks - Now()) : 0.0f;
}

void LocalSdk::CloseAdvert()
{
    // A second click on the button finds nothing showing and ends here, so a result is handed out
    // once.
    if (!overlay_.Showing)
        return;
    // A reward needs the full time: with a 5 s advert, closing after 4.9 s gives false, after 5 s
    // true.
    const bool watched = Now() >= overlay_.EndsAtRealTicks;
    overlay_.Showing = false;
    if (GameObject* screen = screen_.Get())
        engine_.Destroy(*screen);
    if (overlay_.AdKind == AdvertOverlay::Kind::Rewarded) {
        // Only the kind just shown loads again; the other keeps its timer and can be ready at the
        // UpdateReadiness below.
        rewardedLoadStart_ = Now();
        if (std::function<void(bool)> result = std::move(rewardedResult_))
            Deliver([result, watched] { result(watched); });
    } else {
        interstitialLoadStart_ = Now();
        if (std::function<void()> closed = std::move(interstitialClosed_))
            Deliver(closed);
    }
    // A moved-from std::function is left in an unspecified state, so both are emptied outright.
    rewardedResult_ = nullptr;
    interstitialClosed_ = nullptr;
    UpdateReadiness();
}

void LocalSdk::ShowBanners() {}

// ---- analytics ----

void LocalSdk::LogEvent(int targetMask, const std::string& name, const AnalyticsParams& params, bool flagA, bool flagB)
{
    Append({{"type", "event"}, {"name", name}, {"target", targetMask}, {"params", ToJson(params)}, {"flags", {flagA, flagB}}});
}

void LocalSdk::MissionStarted(int mission, const AnalyticsParams& params)
{
    Append({{"type", "missionStarted"}, {"mission", mission}, {"params", ToJson(params)}});
}

void LocalSdk::MissionComplete(const AnalyticsParams& params) { Append({{"type", "missionComplete"}, {"params", ToJson(params)}}); }

void LocalSdk::MissionFailed(const AnalyticsParams& params) { Append({{"type", "missionFailed"}, {"params", ToJson(params)}}); }

void LocalSdk::LevelUp(int level, const AnalyticsParams& params)
{
    Append({{"type", "levelUp"}, {"level", level}, {"params", ToJson(params)}});
}

// ---- remote values ----

void LocalSdk::FinishFetch()
{
    remoteFetchComplete_ = true;
    const std::filesystem::path folder = Env().DataDir;
    const std::filesystem::path file = folder / kRemoteFile;
    std::error_code error;
    std::string problem;
    // A missing file is normal and silent; only an unreadable or malformed one is logged, and
    // remoteValues_ then stays as it was.
    if (!folder.empty() && std::filesystem::exists(file, error) && !ReadRemoteValues(file, remoteValues_, problem))
        Log::Warning(std::string(kRemoteFile) + " " + problem + "; no remote values");
    remoteFetched_.Raise(true);
}

std::string LocalSdk::RemoteValue(const std::string& key) const
{
    const auto found = remoteValues_.find(key);
    return found == remoteValues_.end() ? std::string() : found->second;
}

// ---- privacy and rate-us ----

void LocalSdk::RemoveScreen(Ref<GameObject>& screen)
{
    if (GameObject* object = screen.Get())
        engine_.Destroy(*object);
    screen = nullptr;
}

// One page at a time: a new one closes the one before, whose closed callback still comes.
void LocalSdk::OpenPrivacyPage(const std::string& name, const std::string& title, const std::string& body, std::function<void()> closed)
{
    // Must come first: closing clears pageName_ and pageClosed_, which the lines below fill for
    // the new page.
    ClosePrivacyPage();
    Log::Info("sdk: " + name + " shown");
    pageName_ = name;
    pageClosed_ = std::move(closed);
    page_ = &SdkDialog::Create(engine_, name, title, body, {{"Close", "CLOSE", [this] { ClosePrivacyPage(); }}}).Object();
}

void LocalSdk::ClosePrivacyPage()
{
    // pageName_ doubles as the mark of an open page, so a page needs a name that is not empty. A
    // second close stops here, and the callback is handed over once.
    if (pageName_.empty())
        return;
    Log::Info("sdk: " + pageName_ + " closed");
    pageName_.clear();
    RemoveScreen(page_);
    if (std::function<void()> closed = std::move(pageClosed_))
        Deliver(std::move(closed));
    pageClosed_ = nullptr;
}

bool LocalSdk::PrivacySettingsNeeded() const { return Settings.PrivacySettingsNeeded || Env().PrivacySettingsNeeded; }

void LocalSdk::ShowPrivacySettings(std::function<void()> closed)
{
    OpenPrivacyPage("PrivacySettings", "PRIVACY SETTINGS", "Adverts and analytics choices", std::move(closed));
}

void LocalSdk::ShowPrivacyPolicy() { OpenPrivacyPage("PrivacyPolicy", "PRIVACY POLICY", "How the game uses your data", nullptr); }

void LocalSdk::ShowTermsOfUse() { OpenPrivacyPage("TermsOfUse", "TERMS OF USE", "The rules of playing Popshot", nullptr); }

// A player who declined for good is never asked again, whoever asks.
void LocalSdk::ShowRateUs()
{
    if (rateUsShowing_)
        return;
    if (DevicePrefs::GetInt(kRateUsNeverShowKey, 0) == 1) {
        Log::Info("sdk: rate-us prompt not shown: the player declined for good");
        return;
    }
    Log::Info("sdk: rate-us prompt shown");
    rateUsShowing_ = true;
    rateUsShownThisRun_ = true;
    rateUsScreen_ = &SdkDialog::Create(engine_, "RateUsPrompt", "ENJOYING POPSHOT?", "Rate us in the store",
                                       {{"Rate", "RATE NOW", [this] { AnswerRateUs(RateUsAnswer::Rate); }},
                                        {"Later", "LATER", [this] { AnswerRateUs(RateUsAnswer::Later); }},
                                        {"Never", "NEVER", [this] { AnswerRateUs(RateUsAnswer::Never); }}})
                         .Object();
}

void LocalSdk::AnswerRateUs(RateUsAnswer answer)
{
    if (!rateUsShowing_)
        return;
    // Indexed by the answer's number, so the order here must match RateUsAnswer.
    static constexpr const char* kAnswerNames[] = {"rate", "later", "never"};
    Log::Info(std::string("sdk: rate-us answered ") + kAnswerNames[static_cast<int>(answer)]);
    rateUsShowing_ = false;
    RemoveScreen(rateUsScreen_);
    // Only a refusal is stored, and saved at once so that it outlasts this run; after the other
    // answers a later run may ask again.
    if (answer == RateUsAnswer::Never) {
        DevicePrefs::SetInt(kRateUsNeverShowKey, 1);
        DevicePrefs::Save();
    }
}

// One prompt per run, and none once the player declined for good.
bool LocalSdk::IsRateUsAllowed(const std::string& source) const
{
    // ShowRateUs does not check the once-per-run mark itself, so a caller who wants that limit
    // asks here first.
    return !rateUsShownThisRun_ && DevicePrefs::GetInt(kRateUsNeverShowKey, 0) != 1;
}

bool LocalSdk::IsInternetConnected() const { return !Env().Offline; }

// The engine owns the SDK, which holds a reference back to it and is found again through
// Current().
void InstallSdk(Engine& engine) { engine.AddSystem(std::make_unique<LocalSdk>(engine)); }

}
