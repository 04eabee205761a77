#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// Gives a rewarded-advert button two looks: the advert look while an advert is ready, the
// no-internet look while none is. Follows the SDK's readiness only while the button is enabled.
class OfflineOnlineButtonClicked : public engine::Component {
public:
    engine::Ref<engine::GameObject> NormalAds;
    engine::Ref<engine::GameObject> NoInternetAds;
    bool WorkAutomatic = true;

    void OnEnable() override;
    void OnDisable() override;

    void Set(bool isRVReady);
    // Hides both looks for good (a reward taken once and for all).
    void FullUnset();

    static void Register(engine::Registry& registry);

private:
    engine::ListenerId listener_ = 0;
};

}
