#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Registry;
}

namespace game {

class SyringaSkinData;

using CloseEvents = std::function<void()>;

// A pop-up offering one power-up for a rewarded advert (or free): the game stands still while it
// is open, and taking the offer makes the record the syringe in force. It closes once, whatever
// the taps and advert results, and keeps blocking taps until the finger that closed it lifts.
class InMidGamePowerUpPupUpUI : public engine::Component {
public:
    std::string Location = "InMidPowerUp";
    engine::Ref<SyringaSkinData> SkinData;
    engine::Ref<engine::Image> img;
    CloseEvents CloseEvent;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Freezes the game and shows the record; a callback given replaces the stored one.
    void SetData(CloseEvents closeEvents = {});
    void OnClickedAds();
    void OnRewardedAdsResult(bool isSuccess);
    void GetPowerUp();
    void OnClickedNo() { Close(); }
    void Close();
    bool IsClosed() const { return closed_; }

    static void Register(engine::Registry& registry);

private:
    void SetDataByName() { SetData(); }
    bool FingerDown() const;

    bool frozen_ = false;
    bool closed_ = false;
};

}
