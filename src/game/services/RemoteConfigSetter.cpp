#include "game/services/RemoteConfigSetter.h"

#include "game/persistence/GamePrefs.h"
#include "game/services/RemoteConfigHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {
namespace {

struct RemoteConfigSetterStatics {
    bool EmtyLaunch = true;
    engine::Notification<> RemoteDataSeted;
    engine::Notification<> RemoteDataFinished;
};

RemoteConfigSetterStatics& SetterState() { return engine::Statics<RemoteConfigSetterStatics>(); }

// The flags in force for every player, whatever the remote values say (the group in force is "C").
void WriteCachedFlags()
{
    GamePrefs::SetCanMoveShield(true);
    GamePrefs::SetCurentGldGroup("C");
    GamePrefs::SetIsVisibleText(true);
    GamePrefs::SetUseNewLvl(true);
    GamePrefs::SetCanShowInMidPW(false);
    GamePrefs::SetCanDestroyShield(true);
    GamePrefs::SetUseRVBalon(false);
    GamePrefs::SetUseRVPWIcon(false);
    GamePrefs::SetMoveSpeed(25.0f);
}

}

bool& RemoteConfigSetter::EmtyLaunch() { return SetterState().EmtyLaunch; }
engine::Notification<>& RemoteConfigSetter::RemoteDataSeted() { return SetterState().RemoteDataSeted; }
engine::Notification<>& RemoteConfigSetter::RemoteDataFinished() { return SetterState().RemoteDataFinished; }

void RemoteConfigSetter::Awake()
{
    if (SetterState().EmtyLaunch)
        listener_ = RemoteConfigHelper::OnRemoteReady().Add(*this, [this](bool result) { RemoteConfigFinished(result); });
}

void RemoteConfigSetter::Start()
{
    if (!SetterState().EmtyLaunch) {
        RemoteDataSeted().Raise();
        RemoteDataFinished().Raise();
        return;
    }
    SetterState().EmtyLaunch = false;
    waiting_ = true;
    // The gate opens this scene only after the notice, so it may have passed already.
    if (RemoteConfigHelper::IsRemoteReady())
        RemoteConfigFinished(true);
}

void RemoteConfigSetter::OnDestroy() { RemoteConfigHelper::OnRemoteReady().Remove(listener_); }

// A repeated notice is answered once: the flags are written and the announcements made a single time.
void RemoteConfigSetter::RemoteConfigFinished(bool result)
{
    if (!waiting_)
        return;
    waiting_ = false;
    RemoteConfigHelper::OnRemoteReady().Remove(listener_);
    if (result)
        WriteCachedFlags();
    else
        engine::Log::Error("Config is Filled");
    RemoteDataSeted().Raise();
    RemoteDataFinished().Raise();
}

}
