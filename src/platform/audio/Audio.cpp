/*
 * Opens the sound device, synthesises the effects into memory and plays them by name. Open builds
 * a complete Device without touching the Audio object, so it can run on the caller's thread or on
 * a worker. Adopt then installs the result on the calling thread, reached from OpenDevice,
 * HasDevice or Play. Without a device, or when muted, Play still counts the request.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/Mixer.h"

#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Used both to open the device and to synthesise; if the two differed, sounds would play at the
// wrong pitch and speed.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 16;

}

struct Audio::Device {
    explicit Device(const Mixer& mixer) : mix(mixer) {}

    const Mixer& mix;
    // The mixer plays straight from these buffers, so they live as long as the chunks.
    std::map<std::string, std::vector<std::int16_t>> samples;
    std::map<std::string, Mix_Chunk*> chunks;

    ~Device()
    {
        // The order matters: playback stops before the chunks are freed, and the chunks go before
        // the mixer closes. The sample buffers are members, so they outlast this whole body.
        mix.HaltChannel(-1);
        for (auto& [name, chunk] : chunks)
            mix.FreeChunk(chunk);
        mix.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

Audio::Audio() = default;

Audio::~Audio()
{
    if (opening_.valid())
        opening_.wait();
}

Audio* Audio::Current() { return Engine::HasCurrent() ? Engine::Current().GetSystem<Audio>() : nullptr; }

void Audio::PlayEffect(const std::string& name, float volume)
{
    if (Audio* audio = Current())
        audio->Play(name, volume);
}

// Each failure returns no device and a message for the log, after undoing what had been started.
Audio::Opened Audio::Open()
{
    std::string missing;
    const Mixer* mixer = Mixer::Get(missing);
    if (!mixer)
        return {nullptr, "no sound (" + missing + "): playing silently"};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return {nullptr, std::string("no sound device (") + SDL_GetError() + "): playing silently"};
    // No format changes allowed: SDL converts for the hardware, so the synthesised buffers fit.
    if (mixer->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0) {
        std::string problem = std::string("no sound device (") + SDL_GetError() + "): playing silently";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {nullptr, problem};
    }
    mixer->AllocateChannels(kChannels);
    auto device = std::make_unique<Device>(*mixer);
    for (const std::string& name : SoundSynth::Names()) {
        // The buffer must be filled before its pointer goes to QuickLoadRaw, since growing it
        // later could move the data the chunk plays from.
        std::vector<std::int16_t>& stereo = device->samples[name];
        for (float sample : SoundSynth::Make(name, kSampleRate)) {
            // Clamping keeps the value within 16 bits: 1.0 becomes 32767, -1.0 becomes -32767, and
            // 2.0 is also held at 32767.
            const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
            // The mono sample is written twice, for the left and right of the two channels opened
            // above.
            stereo.insert(stereo.end(), {value, value});
        }
        Mix_Chunk* chunk = mixer->QuickLoadRaw(reinterpret_cast<Uint8*>(stereo.data()), static_cast<Uint32>(stereo.size() * sizeof(std::int16_t)));
        if (chunk)
            device->chunks[name] = chunk;
    }
    return {std::move(device), {}};
}

void Audio::Adopt(Opened opened)
{
    if (!opened.problem.empty())
        Log::Info(opened.problem);
    device_ = std::move(opened.device);
    if (muted_ && device_)
        device_->mix.HaltChannel(-1);
}

void Audio::TakeOpened()
{
    // A zero wait only polls, so Play never stalls on the worker. get() empties the future, so a
    // result is adopted once.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Adopt(opening_.get());
}

bool Audio::OpenDevice()
{
    // An opening already under way is waited for instead of starting a second one. After a
    // failure, the next call tries again.
    if (opening_.valid())
        Adopt(opening_.get());
    else if (!device_)
        Adopt(Open());
    return device_ != nullptr;
}

void Audio::OpenDeviceInBackground()
{
    if (!device_ && !opening_.valid())
        opening_ = std::async(std::launch::async, [] {
            Opened opened = Open();
            // SDL keeps its error text per thread: this worker's goes with it.
            SDL_TLSCleanup();
            return opened;
        });
}

bool Audio::HasDevice()
{
    TakeOpened();
    return device_ != nullptr;
}

void Audio::Play(const std::string& name, float volume)
{
    // Counted before any check, so unknown, muted and silent requests count too.
    ++counts_[name];
    if (std::find(SoundSynth::Names().begin(), SoundSynth::Names().end(), name) == SoundSynth::Names().end()) {
        // insert reports true only for a new name, so each unknown name is warned about once.
        if (warned_.insert(name).second)
            Log::Warning("no sound '" + name + "'");
        return;
    }
    TakeOpened();
    if (muted_ || !device_)
        return;
    auto found = device_->chunks.find(name);
    if (found == device_->chunks.end())
        return;
    // -1 asks for the first free channel and 0 loops plays the sound once. With all 16 channels
    // busy the result is -1 and the sound is dropped.
    const int channel = device_->mix.PlayChannel(-1, found->second, 0);
    // The volume belongs to the channel, known only once playing has begun; 0.5 becomes 64 of 128.
    if (channel >= 0)
        device_->mix.Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void Audio::SetMuted(bool muted)
{
    muted_ = muted;
    if (muted_ && device_)
        device_->mix.HaltChannel(-1);
}

int Audio::PlayCount(const std::string& name) const
{
    auto found = counts_.find(name);
    return found == counts_.end() ? 0 : found->second;
}

}
