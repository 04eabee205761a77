#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Registry;
}

namespace game {

// The HUD's bar of the ride through the level: follows the rider along the route unless a level
// drives it by the distance to a finish point.
class FillBar : public engine::Component {
public:
    static FillBar* Instance();

    engine::Ref<engine::Image> img;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void SwitchToManualSetting() { AutomaticSetting = false; }
    bool IsAutomatic() const { return AutomaticSetting; }
    void SetAmount(float amount);
    float Amount() const;

    // The fill a distance driver shows: how much of the start distance is behind, |1 - d / start|;
    // 0 while there is no start distance to measure from.
    static float DistanceFill(float distance, float startDistance);

    static void Register(engine::Registry& registry);

private:
    bool AutomaticSetting = true;
};

}
