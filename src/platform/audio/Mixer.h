#pragma once
#include <cstdint>
#include <string>

struct Mix_Chunk;

namespace engine {

// The functions of SDL_mixer the sound device uses, looked up when the device opens rather than
// linked into the program: the mixer and the decoders it brings (some twenty libraries) would be
// loaded before the program's first line, a few milliseconds of every start, a window's or not.
struct Mixer {
    int (*OpenAudioDevice)(int frequency, std::uint16_t format, int channels, int chunkSize, const char* device, int allowedChanges) = nullptr;
    int (*AllocateChannels)(int count) = nullptr;
    Mix_Chunk* (*QuickLoadRaw)(std::uint8_t* samples, std::uint32_t bytes) = nullptr;
    int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    void (*CloseAudio)() = nullptr;

    // The process's mixer, looked up once (from any thread); null, with the reason in problem,
    // when its library or one of its functions is missing.
    static const Mixer* Get(std::string& problem);
    // Every function from the library of that name; false, with the reason, when one is missing.
    static bool Find(const char* library, Mixer& into, std::string& problem);
};

}
