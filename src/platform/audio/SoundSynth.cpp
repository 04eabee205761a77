/*
 * Builds short sound effects as float samples from sines and noise. Make looks the name up in
 * Makers and runs the function found there, which layers waves into a Voice and ends with Finish,
 * the step that fades, scales and hands over the samples. The Voice and Noise objects are local to
 * one call, so the same name and rate give the same samples again.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// A small, fixed noise source so that every run sounds the same.
class Noise {
public:
    float Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and become 0 to just under 2 after the division,
        // so the result lies in -1..1; a shifted value of 8388608 gives 0.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_ = 0x9e3779b9u;
};

// Builds one effect sample by sample; t is seconds from the start.
class Voice {
public:
    Voice(int rate, float seconds) : rate_(rate), samples_(static_cast<std::size_t>(seconds * rate), 0.0f) {}

    // Mixes one more layer over the whole buffer. The phase starts at 0 for each layer and is kept
    // between its samples, so a wave can change frequency without a jump.
    void Add(const std::function<float(float t, float& phase)>& wave)
    {
        float phase = 0.0f;
        for (std::size_t i = 0; i < samples_.size(); ++i)
            samples_[i] += wave(static_cast<float>(i) / rate_, phase);
    }
    // Phase advance in radians per sample: 2200 Hz at a rate of 44100 is about 0.313.
    float Step(float frequency) const { return kTwoPi * frequency / rate_; }
    // Simple one-pole low-pass, for the body of noisy sounds.
    void LowPass(float cutoff)
    {
        // Share of the gap to the input that is closed at each sample, about 0.095 for 700 Hz at
        // 44100.
        const float a = 1.0f - std::exp(-kTwoPi * cutoff / rate_);
        float y = 0.0f;
        for (float& x : samples_)
            x = y += a * (x - y);
    }
    // Call this last, since it moves the buffer out of the voice.
    std::vector<float> Finish(float peak)
    {
        // Short fades at both ends keep the speaker from clicking.
        const std::size_t fade = std::min<std::size_t>(samples_.size() / 4, static_cast<std::size_t>(rate_ * 0.004f));
        // The cap of a quarter of the length keeps the two fades from overlapping in a very short
        // sound; at 44100 a fade is 176 samples.
        for (std::size_t i = 0; i < fade; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            samples_[i] *= g;
            samples_[samples_.size() - 1 - i] *= g;
        }
        // Measured after the fades, so that the loudest remaining sample lands on peak. A silent
        // buffer is left alone, as scaling it would divide by zero.
        float loudest = 0.0f;
        for (float x : samples_)
            loudest = std::max(loudest, std::abs(x));
        if (loudest > 0.0f)
            for (float& x : samples_)
                x *= peak / loudest;
        return std::move(samples_);
    }

private:
    int rate_;
    std::vector<float> samples_;
};

float Decay(float t, float rate) { return std::exp(-t * rate); }

std::vector<float> Throw(int rate)
{
    Voice voice(rate, 0.32f);
    Noise noise;
    // Breathy noise through a sweeping band: a whoosh that rises then falls.
    float low = 0.0f, band = 0.0f;
    // The filter's state, low and band, is captured by reference because it carries over from
    // sample to sample. The new band feeds low, so their order matters.
    voice.Add([&](float t, float&) {
        // Sweeps from 500 Hz up to 2300 Hz at 0.16 s and back.
        const float centre = 500.0f + 1800.0f * std::sin(3.14159f * t / 0.32f);
        const float f = 2.0f * std::sin(3.14159f * centre / rate);
        const float high = noise.Next() - low - 0.6f * band;
        band += f * high;
        low += f * band;
        return band * std::sin(3.14159f * t / 0.32f);
    });
    return voice.Finish(0.55f);
}

std::vector<float> Hit(int rate)
{
    Voice voice(rate, 0.16f);
    Noise noise;
    voice.Add([&](float t, float& phase) {
        // The pitch drops from 240 Hz towards 60 Hz.
        phase += voice.Step(180.0f * Decay(t, 12.0f) + 60.0f);
        return std::sin(phase) * Decay(t, 30.0f);
    });
    voice.Add([&](float t, float&) { return noise.Next() * 0.6f * Decay(t, 90.0f); });
    return voice.Finish(0.8f);
}

std::vector<float> Pop(int rate)
{
    Voice voice(rate, 0.28f);
    Noise noise;
    voice.Add([&](float t, float& phase) {
        // The pitch drops from 1020 Hz towards 120 Hz.
        phase += voice.Step(900.0f * Decay(t, 18.0f) + 120.0f);
        return std::sin(phase) * Decay(t, 14.0f);
    });
    voice.Add([&](float t, float&) { return noise.Next() * Decay(t, 40.0f); });
    return voice.Finish(0.9f);
}

std::vector<float> Explosion(int rate)
{
    Voice voice(rate, 1.3f);
    Noise noise;
    // The decay is timed from the end of the 10 ms rise, so both parts meet at 1.
    voice.Add([&](float t, float&) { return noise.Next() * (t < 0.01f ? t / 0.01f : Decay(t - 0.01f, 3.2f)); });
    // Filters only what is in the buffer so far; the rumble added next stays untouched.
    voice.LowPass(700.0f);
    voice.Add([&](float t, float& phase) {
        phase += voice.Step(55.0f * Decay(t, 1.5f) + 30.0f);
        return std::sin(phase) * 0.5f * Decay(t, 3.0f);
    });
    return voice.Finish(0.95f);
}

std::vector<float> Coin(int rate)
{
    Voice voice(rate, 0.42f);
    // Two bright notes, the second higher, with a soft square edge.
    voice.Add([&](float t, float& phase) {
        const float frequency = t < 0.07f ? 987.8f : 1318.5f;
        phase += voice.Step(frequency);
        // Restarts the decay for the second note, while the phase runs on through the change.
        const float start = t < 0.07f ? t : t - 0.07f;
        return std::tanh(3.0f * std::sin(phase)) * Decay(start, 7.0f) * 0.5f;
    });
    return voice.Finish(0.6f);
}

std::vector<float> Click(int rate)
{
    Voice voice(rate, 0.05f);
    voice.Add([&](float t, float& phase) {
        phase += voice.Step(2200.0f);
        return std::sin(phase) * Decay(t, 120.0f);
    });
    return voice.Finish(0.5f);
}

// Notes in sequence: (frequency, start, length).
std::vector<float> Tune(int rate, const std::vector<std::array<float, 3>>& notes, float seconds, float brightness)
{
    Voice voice(rate, seconds);
    // A layer per note gives each its own phase and lets tails overlap: in Win the first note is
    // held to 0.12 s and rings until 0.42 s, under the next three.
    for (const auto& note : notes)
        voice.Add([&](float t, float& phase) {
            const float local = t - note[1];
            if (local < 0.0f || local > note[2] + 0.3f)
                return 0.0f;
            phase += voice.Step(note[0]);
            // Rises over 10 ms, holds for the note's length, then fades; after the extra 0.3 s
            // about 0.0045 is left, so the cut there is tiny.
            const float envelope = std::min(local / 0.01f, 1.0f) * (local < note[2] ? 1.0f : Decay(local - note[2], 18.0f));
            return (std::sin(phase) + brightness * std::sin(2.0f * phase) + brightness * 0.5f * std::sin(3.0f * phase)) *
                   envelope * Decay(local, 2.5f);
        });
    return voice.Finish(0.7f);
}

std::vector<float> Win(int rate)
{
    return Tune(rate, {{523.3f, 0.0f, 0.12f}, {659.3f, 0.12f, 0.12f}, {784.0f, 0.24f, 0.12f}, {1046.5f, 0.36f, 0.45f}}, 1.1f, 0.35f);
}

std::vector<float> Lose(int rate)
{
    return Tune(rate, {{392.0f, 0.0f, 0.22f}, {349.2f, 0.24f, 0.22f}, {311.1f, 0.48f, 0.22f}, {233.1f, 0.72f, 0.6f}}, 1.6f, 0.6f);
}

const std::map<std::string, std::vector<float> (*)(int)>& Makers()
{
    static const std::map<std::string, std::vector<float> (*)(int)> makers = {
        {"Throw", Throw}, {"Hit", Hit},   {"Pop", Pop},  {"Explosion", Explosion},
        {"Coin", Coin},   {"Click", Click}, {"Win", Win}, {"Lose", Lose},
    };
    return makers;
}

}

const std::vector<std::string>& SoundSynth::Names()
{
    // A separate list because the map sorts its keys. A new effect needs an entry here and in
    // Makers.
    static const std::vector<std::string> names = {"Throw", "Hit", "Pop", "Explosion", "Coin", "Click", "Win", "Lose"};
    return names;
}

std::vector<float> SoundSynth::Make(const std::string& name, int sampleRate)
{
    auto found = Makers().find(name);
    // Rates under 8000 also give an empty result, like unknown names.
    if (found == Makers().end() || sampleRate < 8000)
        return {};
    return found->second(sampleRate);
}

}
