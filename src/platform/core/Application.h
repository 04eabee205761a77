#pragma once
#include "platform/core/Notification.h"

namespace engine {

// What the game asks of the running application, and what it hears from it (the preference
// store saves on Paused(true), as a phone app does when it goes to the background).
struct Application {
    // Frames per second the window aims for; 0 or less follows the display (vsync).
    int TargetFrameRate = 60;
    // False keeps the screen awake while the game runs.
    bool ScreenSleepAllowed = true;
    // Raised with true when the window loses focus or is minimised, false when it is back.
    Notification<bool> Paused;
    // Raised once when the window closes, before the engine goes away.
    Notification<> Quitting;

    static Application& Current();
};

}
