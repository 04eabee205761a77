/*
 * Prints a fixed table of remote flags once the configuration reports that it is ready. Awake
 * subscribes, the notification drives OnRemoteReady, and OnDestroy unsubscribes with the id kept
 * in listener_.
 */
#include "game/qa/TestingGroupKeysOnRemoteConfig.h"

#include "game/services/RemoteConfigHelper.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

struct RemoteFlagLabel {
    const char* Key;
    const char* Label;
};

// Each label is printed directly in front of the value, so any separator has to be part of it:
// "NewLevels=" gives "NewLevels=True", while "InGamePrvB" gives "InGamePrvBTrue".
constexpr RemoteFlagLabel kRemoteFlagLabels[] = {
    {"New_GLD", "NewLevels="},
    {"In_Game_PU_RV", "InGamePrvB"},
    {"Indestructible_Shield", "Shield"},
    {"More_Darts_RV", "MoreDartsRV "},
    {"StartRVPWIcon", "StartRVPWIcon "},
    {"HapticOnStartGame", "GetetValueAutoVibro "},
};

}

void TestingGroupKeysOnRemoteConfig::Awake()
{
    listener_ = RemoteConfigHelper::OnRemoteReady().Add(*this, [this](bool isReady) { OnRemoteReady(isReady); });
}

void TestingGroupKeysOnRemoteConfig::OnDestroy()
{
    // The listener captures this, so it must be gone before the component is.
    RemoteConfigHelper::OnRemoteReady().Remove(listener_);
    listener_ = 0;
}

void TestingGroupKeysOnRemoteConfig::OnRemoteReady(bool isReady)
{
    if (!isReady) {
        engine::Log::Error("Config is Filled");
        return;
    }
    for (const RemoteFlagLabel& flag : kRemoteFlagLabels)
        engine::Log::Error(std::string(flag.Label) + (RemoteConfigHelper::GetBool(flag.Key, false) ? "True" : "False"));
}

void TestingGroupKeysOnRemoteConfig::Register(engine::Registry& registry)
{
    registry.Component<TestingGroupKeysOnRemoteConfig>("TestingGroupKeysOnRemoteConfig")
        .Method("OnRemoteReady", &TestingGroupKeysOnRemoteConfig::OnRemoteReady);
}

}
