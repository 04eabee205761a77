#pragma once

namespace game {

// Holds the game still (time scale 0) for as long as any holder asks: pop-ups and finale adverts.
// The time scale found by the first hold comes back when the last one lets go; slow motion found
// that way starts its real-time ending afresh, so it never outlives the freeze.
class TimeFreeze {
public:
    static void Hold();
    static void Release();
    static bool IsHeld();
};

}
