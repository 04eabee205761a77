/*
 * Gives the registry the service components under their names, along with the fields and methods
 * that can be reached by name. Some are described here in full, while others bring a Register of
 * their own, which is called in turn. A component's name string is separate from its C++ name, so
 * renaming a class leaves the registered name as it was.
 */
#include "game/services/RegisterServices.h"

#include "game/services/AbTestingBase.h"
#include "game/services/AdNotReadyClicked.h"
#include "game/services/AdsController.h"
#include "game/services/CeckRateUs.h"
#include "game/services/ClickInvoke.h"
#include "game/services/ImpresionSents.h"
#include "game/services/OfflineOnlineButtonClicked.h"
#include "game/services/PrivacyClicking.h"
#include "game/services/RateUsOwnPupUp.h"
#include "game/services/RateUsSettings.h"
#include "game/services/RemoteConfigHelper.h"
#include "game/services/RemoteConfigSetter.h"
#include "game/services/SettingButton.h"
#include "game/services/VisibleTextAB.h"
#include "game/services/VisibleToogleAB.h"
#include "game/services/WaitForRemoteConfigReady.h"
#include "platform/reflect/Registry.h"

namespace game {

void RegisterServices(engine::Registry& registry)
{
    // The rewarded-advert events are left out and are called from C++. RVClickedEvent and
    // RVWatchedEvent are overloaded, so listing one would need a cast to pick the version.
    registry.Component<ClickInvoke>("ClickInvoke")
        .Field("IsRetry", &ClickInvoke::IsRetry)
        .Method("OnLevelLoaded", &ClickInvoke::OnLevelLoaded)
        .Method("LevelStarted", &ClickInvoke::LevelStarted)
        .Method("LevelPassed", &ClickInvoke::LevelPassed)
        .Method("LevelFilled", &ClickInvoke::LevelFilled)
        .Method("SendPlatformStarted", &ClickInvoke::SendPlatformStarted)
        .Method("SendPlatformFinished", &ClickInvoke::SendPlatformFinished)
        .Method("ShopActionEvent", &ClickInvoke::ShopActionEvent)
        .Method("ShopVisitEvent", &ClickInvoke::ShopVisitEvent);
    // Send is private and not listed; OnEnable and Start are its callers.
    registry.Component<ImpresionSents>("ImpresionSents")
        .Field("Place", &ImpresionSents::Place)
        .Field("LevelDiferences", &ImpresionSents::LevelDiferences)
        .Field("SentOneTimePerLevel", &ImpresionSents::SentOneTimePerLevel);
    // Start already attaches Clicked to the button on the same object, so wiring that button to it
    // by name as well would log each press twice.
    registry.Component<AdNotReadyClicked>("AdNotReadyClicked")
        .Field("Place", &AdNotReadyClicked::Place)
        .Field("LevelDiferences", &AdNotReadyClicked::LevelDiferences)
        .Method("Clicked", &AdNotReadyClicked::Clicked);
    // RemoteTimeOut is read once, in Awake; a later change does not alter the running wait.
    registry.Component<RemoteConfigHelper>("RemoteConfigHelper")
        .Field("RemoteTimeOut", &RemoteConfigHelper::RemoteTimeOut)
        .Method("OnRemoteConfigReady", &RemoteConfigHelper::OnRemoteConfigReady);
    registry.Component<RemoteConfigSetter>("RemoteConfigSetter").Method("RemoteConfigFinished", &RemoteConfigSetter::RemoteConfigFinished);
    registry.Component<WaitForRemoteConfigReady>("WaitForRemoteConfigReady");
    // The queries are static and called from C++, so the name alone is registered.
    registry.Component<AbTestingBase>("AbTestingBase");
    registry.Component<VisibleTextAB>("VisibleTextAB")
        .Field("NotVisible", &VisibleTextAB::NotVisible)
        .Field("Visible", &VisibleTextAB::Visible)
        .Field("Text", &VisibleTextAB::Text)
        .Method("Set", &VisibleTextAB::Set)
        .Method("SetAlpha", &VisibleTextAB::SetAlpha);
    registry.Component<VisibleToogleAB>("VisibleToogleAB")
        .Method("Set", &VisibleToogleAB::Set)
        .Method("OnToogleChanged", &VisibleToogleAB::OnToogleChanged);
    // These classes list their members in their own Register; a new field or method of theirs
    // belongs there.
    AdsController::Register(registry);
    OfflineOnlineButtonClicked::Register(registry);
    RateUsSettings::Register(registry);
    RateUsOwnPupUp::Register(registry);
    // OnClose is a std::function to be set from code, so it is not listed as a field.
    registry.Component<CeckRateUs>("CeckRateUs");
    SettingButton::Register(registry);
    PrivacyClicking::Register(registry);
}

}
