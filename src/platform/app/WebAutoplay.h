#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Runner;

// The bot playing in the web page: simulated frames of 1/60 s, as in a headless run (so its lines
// match the desktop's), as many as fit in part of each animation frame and only the last one drawn,
// so that a slow (software) WebGL slows the picture, not the bot. A page opened with ?every-frame
// draws each one, one per animation frame, as the desktop's frame benchmark does. When the run is
// over it prints how long the drawn frames took on the page's thread.
class WebAutoplay {
public:
    explicit WebAutoplay(Runner& runner);
    // One animation frame of the page; false once the run is over.
    bool Frame();

private:
    bool Simulate(bool drawn);
    void PrintFrameTimes() const;

    Runner& runner_;
    bool everyFrameDrawn_ = false;
    std::int64_t frames_ = 0;
    std::vector<double> drawnMilliseconds_;
};

}
