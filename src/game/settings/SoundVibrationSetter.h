#pragma once
#include "platform/core/Component.h"

namespace game {

// Makes the device's output follow the saved settings: sound off mutes the mixer, vibration off
// stops haptic impacts. In the game scene it applies them as the scene starts; the toggles apply
// every change at once.
class SoundVibrationSetter : public engine::Component {
public:
    void Awake() override;

    static void Apply();
};

}
