#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Sequence.h"

namespace game {

// Waits for the SDK's remote values, at most RemoteTimeOut seconds in one-second steps, then raises
// the ready notice (always with true). One per process: it survives scene loads.
class RemoteConfigHelper : public engine::Component {
public:
    float RemoteTimeOut = 5.0f;

    static RemoteConfigHelper* Instance();
    static bool& isRemoteReady();
    static bool& isRemoteEventTriggered();
    // Raised when the remote values have arrived or the wait timed out; may come twice.
    static engine::Notification<bool>& OnRemoteReady();
    static bool IsRemoteReady();

    // Readers over the SDK's value at this moment; an empty, missing or unparsable value gives the default.
    static std::string GetString(const std::string& key, const std::string& defaultVal);
    static int GetInt(const std::string& key, int defaultVal);
    static float GetFloat(const std::string& key, float defaultVal);
    static bool GetBool(const std::string& key, bool defaultVal);

    void Awake() override;
    void OnRemoteConfigReady(bool isReady);

private:
    engine::Sequence TimeOutRemoteConfig(float remainingTime);
    static void RaiseReady();
};

}
