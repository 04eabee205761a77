#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "platform/app/CommandLine.h"
#include "platform/app/Runner.h"
#include "support/TestEngine.h"

namespace testing_support {

// The game as shipped, booted headless from its content with a data folder of its own unless the
// options name one; the options say the rest (screen size, level, arena).
class ShippedGame {
public:
    explicit ShippedGame(engine::Options options = {});

    // A finger down and up again at a screen point (pixels from the bottom-left).
    void Tap(glm::vec2 at);
    // Taps the middle of the screen until the level's first tap has started play; false after ten seconds.
    bool StartPlay();

    TempFolder data;
    std::unique_ptr<engine::Runner> runner;
};

}
