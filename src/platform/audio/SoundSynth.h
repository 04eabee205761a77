#pragma once
#include <string>
#include <vector>

namespace engine {

// The game's sound effects, made from oscillators and noise instead of recordings.
class SoundSynth {
public:
    // "Throw", "Hit", "Pop", "Explosion", "Coin", "Click", "Win", "Lose".
    static const std::vector<std::string>& Names();
    // Mono samples in -1..1 at this sample rate; empty for an unknown name.
    static std::vector<float> Make(const std::string& name, int sampleRate);
};

}
