#pragma once
#include <functional>

#include "platform/app/CommandLine.h"

namespace engine {

// The browser page the web build runs in: its frame loop, its unload, and what the command line
// means there.
class WebPage {
public:
    // Runs frame on every animation frame of the page until it returns false. Returns at once: the
    // page keeps the program alive, so whatever frame uses must not live on the caller's stack.
    static void RunFrames(std::function<bool()> frame);
    // Calls quitting when the page is closed or reloaded.
    static void OnUnload(std::function<void()> quitting);
    // Everything runs in the page: the bot plays there on simulated time, with a data folder of its
    // own in memory, so it never touches the player's saved progress.
    static Options ForPage(Options options);
};

}
