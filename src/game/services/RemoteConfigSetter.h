#pragma once

#include "platform/core/Component.h"
#include "platform/core/Notification.h"

namespace game {

// Writes the cached test flags once per process after the remote notice, then announces that
// level loading may begin; on every later scene load it announces that at once.
class RemoteConfigSetter : public engine::Component {
public:
    // True until the first setter of the process has begun waiting for the remote values.
    static bool& EmtyLaunch();
    // The cached flags have been written.
    static engine::Notification<>& RemoteDataSeted();
    // The configuration is finished: level loading may begin.
    static engine::Notification<>& RemoteDataFinished();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RemoteConfigFinished(bool result);

private:
    engine::ListenerId listener_ = 0;
    bool waiting_ = false;
};

}
