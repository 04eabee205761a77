#pragma once
#include <string>

#include "game/offers/InMidGamePowerUpPupUpUI.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Registry;
}

namespace game {

class OfflineOnlineButtonClicked;
class SyringaSkinData;

// The start screen's power-up icon: a watched rewarded advert makes its record the syringe in
// force for the level; the icon then goes away for good.
class StartPWIconClicker : public engine::Component {
public:
    std::string Location = "StartRVPWIcon";
    engine::Ref<SyringaSkinData> SkinData;
    engine::Ref<engine::Image> img;
    CloseEvents CloseEvent;
    engine::Ref<OfflineOnlineButtonClicked> ButtonsData;

    void SetData(CloseEvents closeEvents = {});
    void OnClickedAds();
    void OnRewardedAdsResult(bool isSuccess);
    void GetPowerUp();
    bool IsTaken() const { return taken_; }

    static void Register(engine::Registry& registry);

private:
    void SetDataByName() { SetData(); }

    bool advertShowing_ = false;
    bool taken_ = false;
};

}
