/*
 * Shows one of two button looks by the readiness of a rewarded advert. Enabling subscribes to the
 * SDK front and applies the present state; notices then go through Set, which does nothing once
 * WorkAutomatic is off.
 */
#include "game/services/OfflineOnlineButtonClicked.h"

#include "game/services/SdkFront.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void OfflineOnlineButtonClicked::OnEnable()
{
    listener_ = SdkFront::AddRewardedReadyListener(*this, [this](bool isRVReady) { Set(isRVReady); });
    // Applies the state as it is now, so the looks need not wait for the next notice.
    Set(SdkFront::IsRewardedReady());
}

void OfflineOnlineButtonClicked::OnDisable()
{
    // Pairs with OnEnable, which adds a new listener at each enabling.
    SdkFront::RemoveRewardedReadyListener(listener_);
    listener_ = 0;
}

void OfflineOnlineButtonClicked::Set(bool isRVReady)
{
    if (!WorkAutomatic)
        return;
    if (NormalAds)
        NormalAds->SetActive(isRVReady);
    if (NoInternetAds)
        NoInternetAds->SetActive(!isRVReady);
}

void OfflineOnlineButtonClicked::FullUnset()
{
    // Without this, the next notice or enabling would bring a look back through Set.
    WorkAutomatic = false;
    if (NormalAds)
        NormalAds->SetActive(false);
    if (NoInternetAds)
        NoInternetAds->SetActive(false);
}

void OfflineOnlineButtonClicked::Register(engine::Registry& registry)
{
    registry.Component<OfflineOnlineButtonClicked>("OfflineOnlineButtonClicked")
        .Field("NormalAds", &OfflineOnlineButtonClicked::NormalAds)
        .Field("NoInternetAds", &OfflineOnlineButtonClicked::NoInternetAds)
        .Field("WorkAutomatic", &OfflineOnlineButtonClicked::WorkAutomatic)
        .Method("Set", &OfflineOnlineButtonClicked::Set)
        .Method("FullUnset", &OfflineOnlineButtonClicked::FullUnset);
}

}
