#include "game/services/WaitForRemoteConfigReady.h"

#include "game/services/RemoteConfigHelper.h"
#include "platform/core/Engine.h"

namespace game {

void WaitForRemoteConfigReady::Awake()
{
    // A notice that came before the gate existed opens the scene as well.
    if (RemoteConfigHelper::IsRemoteReady()) {
        OnRemoteReady();
        return;
    }
    RemoteConfigHelper::OnRemoteReady().Add(*this, [this](bool) { OnRemoteReady(); });
}

void WaitForRemoteConfigReady::OnRemoteReady()
{
    if (isRemoteReadyEventTriggered)
        return;
    isRemoteReadyEventTriggered = true;
    GetEngine().LoadScene("MainScene");
}

}
