#pragma once

namespace engine {

// Short vibrations of the device. Desktop has no motor: it counts the impacts it made.
// Switched off (the player's vibration setting) it makes none.
class Haptics {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();
    static void LightImpact();
    static void MediumImpact();
    static int LightCount();
    static int MediumCount();
};

}
