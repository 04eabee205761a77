/*
 * Tells the game when it may go on with the remote configuration, and reads single values with a
 * fallback. Awake starts two routes, the SDK's fetch notice and a timed wait, and both lead to
 * RaiseReady. The flags and the notification live in one shared state outside the component, so
 * they can be reached without an instance. The getters ask the SDK front at each call and return
 * the default for a missing or unreadable value.
 */
#include "game/services/RemoteConfigHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cctype>

#include "game/Instance.h"
#include "game/services/SdkFront.h"
#include "platform/core/Engine.h"

namespace game {
namespace {

struct RemoteConfigStatics {
    bool Ready = false;
    bool Triggered = false;
    engine::Notification<bool> OnRemoteReady;
};

RemoteConfigStatics& State() { return engine::Statics<RemoteConfigStatics>(); }

std::string Trimmed(const std::string& text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() of the reverse search is one past the last non-blank: " 12 " gives positions 1 to 3,
    // so "12". For blank text first is the end and last the beginning, which yields an empty
    // string.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// Whole-text decimal parse; blanks around the number and a leading '+' are allowed.
template <class T>
bool ParseNumber(const std::string& raw, T& out)
{
    std::string text = Trimmed(raw);
    // std::from_chars takes a leading minus but not a plus.
    if (!text.empty() && text[0] == '+')
        text.erase(0, 1);
    const char* end = text.data() + text.size();
    T value{};
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" fails, and so does "3.5" read as an int. A number out
    // of range is an error too, not clamped.
    if (error != std::errc() || at != end || text.empty())
        return false;
    // std::from_chars also reads "inf" and "nan"; these are turned down so that the caller's
    // default applies.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value))
            return false;
    out = value;
    return true;
}

bool EqualsIgnoringCase(const std::string& text, const char* word)
{
    // Only text is lowered, so word must be given in lower case. The lengths are compared as well:
    // "tru" does not match "true".
    return std::equal(text.begin(), text.end(), word, word + std::char_traits<char>::length(word),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}

RemoteConfigHelper* RemoteConfigHelper::Instance() { return InstanceOf<RemoteConfigHelper>(); }
// Returned by reference, so callers can write the shared flag as well as read it.
bool& RemoteConfigHelper::isRemoteReady() { return State().Ready; }
bool& RemoteConfigHelper::isRemoteEventTriggered() { return State().Triggered; }
engine::Notification<bool>& RemoteConfigHelper::OnRemoteReady() { return State().OnRemoteReady; }
bool RemoteConfigHelper::IsRemoteReady() { return State().Ready; }

void RemoteConfigHelper::Awake()
{
    if (Instance() && Instance() != this) {
        // Removes just this component and leaves its object, unlike ClickInvoke, which destroys
        // the whole object.
        GetEngine().Destroy(*this);
        return;
    }
    SetInstance(this);
    GetEngine().DontDestroyOnLoad(Object());
    SdkFront::AddRemoteFetchListener(*this, [this](bool isReady) { OnRemoteConfigReady(isReady); });
    StartSequence(TimeOutRemoteConfig(RemoteTimeOut));
}

// What the SDK says about its fetch is not passed on: the notice always means "go on".
void RemoteConfigHelper::OnRemoteConfigReady(bool isReady)
{
    // An SDK notice that comes after the timed wait has raised, or a repeated one, is dropped.
    if (State().Triggered)
        return;
    RaiseReady();
}

void RemoteConfigHelper::RaiseReady()
{
    // Both flags are set before the raise, so listeners that check them already see the ready
    // state.
    State().Ready = true;
    State().Triggered = true;
    State().OnRemoteReady.Raise(true);
}

engine::Sequence RemoteConfigHelper::TimeOutRemoteConfig(float remainingTime)
{
    // Looks once a second, so the wait runs in whole steps: 2.5 goes to 1.5, 0.5 and -0.5, which
    // is three seconds.
    while (!SdkFront::IsRemoteFetchComplete() && remainingTime > 0.0f) {
        co_await engine::WaitSeconds(1.0f);
        remainingTime -= 1.0f;
    }
    if (State().Triggered)
        co_await engine::NextFrame();
    RaiseReady();
}

std::string RemoteConfigHelper::GetString(const std::string& key, const std::string& defaultVal)
{
    std::string value = SdkFront::RemoteValue(key);
    // An empty value counts as missing, so the configuration cannot set a text to empty.
    return value.empty() ? defaultVal : value;
}

int RemoteConfigHelper::GetInt(const std::string& key, int defaultVal)
{
    int value = defaultVal;
    return ParseNumber(SdkFront::RemoteValue(key), value) ? value : defaultVal;
}

float RemoteConfigHelper::GetFloat(const std::string& key, float defaultVal)
{
    float value = defaultVal;
    return ParseNumber(SdkFront::RemoteValue(key), value) ? value : defaultVal;
}

bool RemoteConfigHelper::GetBool(const std::string& key, bool defaultVal)
{
    const std::string value = SdkFront::RemoteValue(key);
    const std::string word = Trimmed(value);
    if (EqualsIgnoringCase(word, "true"))
        return true;
    if (EqualsIgnoringCase(word, "false"))
        return false;
    // The digits are compared with the untrimmed text: " TRUE " is true, but " 1 " gives the
    // default.
    if (value == "1")
        return true;
    if (value == "0")
        return false;
    return defaultVal;
}

}
