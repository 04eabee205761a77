#pragma once

namespace engine {

// Short vibrations of the device. Desktop has no motor: it counts the impacts it was asked for.
class Haptics {
public:
    static void LightImpact();
    static void MediumImpact();
    static int LightCount();
    static int MediumCount();
};

}
