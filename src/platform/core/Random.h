#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one seedable source of randomness; the same seed gives the same draws in every run of a build.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform float in [0, 1].
    static float Value();
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
};

struct RandomSource {
    std::mt19937_64 generator{0x5eedULL};
    std::uint64_t Next() { return generator(); }
};

}
