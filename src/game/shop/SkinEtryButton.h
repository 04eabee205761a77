#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/Codec.h"

namespace engine {
class Animator;
class Registry;
}

namespace game {

class PriceData;
class PulseScale;

// The start screen's shop button: opens the shop over the start screen and pulses while the
// balance buys the cheaper of the next common and the next rare skin.
class SkinEtryButton : public engine::Component {
public:
    engine::TemplateKey SkinPrefab;
    // Boolean parameter "active"; optional.
    engine::Ref<engine::Animator> anim;
    // The pulse switched on while "active"; optional.
    engine::Ref<PulseScale> Pulse;
    engine::Ref<PriceData> CammonPrice;
    engine::Ref<PriceData> Rare;

    void Awake() override;
    void Start() override;

    void Clicked();
    void UpdateAnimation(int hz);
    bool EnoughMoney() const;
    int GetMinPrice() const;
    int GetBaiedCammon() const;
    int GetBaiedRare() const;
    bool IsActive() const { return active_; }

    static void Register(engine::Registry& registry);

private:
    bool active_ = false;
};

}
