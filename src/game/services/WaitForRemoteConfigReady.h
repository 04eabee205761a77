#pragma once

#include "platform/core/Component.h"

namespace game {

// The start-up gate: opens "MainScene" on the first remote notice.
class WaitForRemoteConfigReady : public engine::Component {
public:
    bool isRemoteReadyEventTriggered = false;

    void Awake() override;

private:
    void OnRemoteReady();
};

}
