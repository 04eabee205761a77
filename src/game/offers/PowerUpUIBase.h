#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

class OfflineOnlineButtonClicked;
class PowerUpUIItem;

// The power-up roulette shown when a level has loaded: three cards lit in turn while it waits;
// a watched advert (or the free button) spins the light, which slows down and stops on the
// power-up the player gets for the level. One spin per screen; declining closes it.
class PowerUpUIBase : public engine::Component {
public:
    static engine::Notification<>& WasOpened();
    static engine::Notification<>& WasClosed();

    engine::Ref<engine::GameObject> FreeButton;
    engine::Ref<engine::GameObject> NormalButton;
    engine::Ref<engine::GameObject> NormalNoIntButton;
    int SelectedFree = 0;
    bool ItIsFree = false;
    engine::Curve animationcurva = engine::Curve::Linear(0.0f, 0.05f, 1.0f, 0.3f);
    float SpeedAnimation = 5.0f;
    std::vector<engine::Ref<PowerUpUIItem>> Items;
    std::vector<engine::Ref<engine::GameObject>> ObjectDisabled;
    float SpeedAnimChange = 0.5f;
    bool NeedToChange = true;
    int CurentSetedNumber = 0;
    float WaithingAfterChose = 3.0f;
    engine::Ref<OfflineOnlineButtonClicked> OflineButtonSetter;

    void Start() override;

    void SetFree();
    void OnClickedAds();
    void OnRewardedAdsResult(bool isSuccess);
    void OnClickedNo();
    void PlayChose();
    void SimpleChangeIdle();
    void WaithingIddle();
    void SetFrameId(int number);
    void Close();

    // The card the light is on now, -10 when it is on none; the card won, -1 before the stop.
    int LitCard() const { return lit_; }
    int Result() const { return result_; }
    bool IsSpinning() const { return spinning_; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence Spin(int result);
    PowerUpUIItem* Card(int index) const;

    int lit_ = -10;
    int result_ = -1;
    bool spinning_ = false;
    bool advertShowing_ = false;
    bool closed_ = false;
};

}
