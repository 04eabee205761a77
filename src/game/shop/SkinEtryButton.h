#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/reflect/Codec.h"

namespace engine {
class Animator;
class Registry;
}

namespace game {

class PriceData;
class PulseScale;

// The start screen's shop button: opens the shop over the start screen and pulses while the
// balance buys the cheaper of the next common and the next rare skin. The shop's template is
// read and parsed on the loader's worker while the player looks at the start screen, once per
// process, so the press that opens the shop only builds it.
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
    // The shop's template has been read ahead and the next press builds from it.
    bool IsShopReadAhead() const;

    static void Register(engine::Registry& registry);

private:
    struct ShopReadAhead;
    engine::Sequence readShopAhead();

    bool active_ = false;
};

}
