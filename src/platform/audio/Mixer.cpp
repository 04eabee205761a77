/*
 * Fills a table of SDL_mixer functions, either from the linked-in mixer on the web or by loading
 * the library at run time. Get runs Find once per process and keeps the outcome, so a missing
 * library is not looked for again. Callers receive a pointer to that one shared table, or null
 * with the reason.
 */
#include "platform/audio/Mixer.h"

#include <optional>
#include <type_traits>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// SDL_LoadFunction returns an untyped pointer and Resolve casts it unchecked. These assertions
// stop the build if a field's signature differs from the SDL_mixer header, where a call would
// otherwise go wrong at run time.
static_assert(std::is_same_v<decltype(&Mix_OpenAudioDevice), decltype(Mixer::OpenAudioDevice)>);
static_assert(std::is_same_v<decltype(&Mix_AllocateChannels), decltype(Mixer::AllocateChannels)>);
static_assert(std::is_same_v<decltype(&Mix_QuickLoad_RAW), decltype(Mixer::QuickLoadRaw)>);
static_assert(std::is_same_v<decltype(&Mix_PlayChannel), decltype(Mixer::PlayChannel)>);
static_assert(std::is_same_v<decltype(&Mix_Volume), decltype(Mixer::Volume)>);
static_assert(std::is_same_v<decltype(&Mix_HaltChannel), decltype(Mixer::HaltChannel)>);
static_assert(std::is_same_v<decltype(&Mix_FreeChunk), decltype(Mixer::FreeChunk)>);
static_assert(std::is_same_v<decltype(&Mix_CloseAudio), decltype(Mixer::CloseAudio)>);

// The field's type is deduced as Function, so the cast always matches the field being filled.
template <typename Function>
bool Resolve(void* library, const char* name, Function& into, std::string& problem)
{
    into = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!into)
        problem = std::string("SDL_mixer has no ") + name;
    return into != nullptr;
}

}

bool Mixer::Find(const char* library, Mixer& into, std::string& problem)
{
#ifdef __EMSCRIPTEN__
    // The page's build has the mixer linked in.
    (void)library;
    (void)problem;
    // Positional, so the order must follow the declaration order of the fields in Mixer.
    into = {Mix_OpenAudioDevice, Mix_AllocateChannels, Mix_QuickLoad_RAW, Mix_PlayChannel,
            Mix_Volume,          Mix_HaltChannel,      Mix_FreeChunk,     Mix_CloseAudio};
    return true;
#else
    void* handle = SDL_LoadObject(library);
    if (!handle) {
        problem = std::string("no SDL_mixer (") + SDL_GetError() + ")";
        return false;
    }
    // Filled locally first, so a partial lookup leaves the caller's table untouched. The && chain
    // stops at the first missing function, and problem names that one.
    Mixer found;
    const bool complete = Resolve(handle, "Mix_OpenAudioDevice", found.OpenAudioDevice, problem) &&
                          Resolve(handle, "Mix_AllocateChannels", found.AllocateChannels, problem) &&
                          Resolve(handle, "Mix_QuickLoad_RAW", found.QuickLoadRaw, problem) &&
                          Resolve(handle, "Mix_PlayChannel", found.PlayChannel, problem) &&
                          Resolve(handle, "Mix_Volume", found.Volume, problem) &&
                          Resolve(handle, "Mix_HaltChannel", found.HaltChannel, problem) &&
                          Resolve(handle, "Mix_FreeChunk", found.FreeChunk, problem) &&
                          Resolve(handle, "Mix_CloseAudio", found.CloseAudio, problem);
    if (!complete) {
        // Nothing keeps the pointers found so far, so the library can be unloaded.
        SDL_UnloadObject(handle);
        return false;
    }
    // The library stays loaded for the rest of the process.
    into = found;
    return true;
#endif
}

const Mixer* Mixer::Get(std::string& problem)
{
    // Static like the result, so later callers get the reason the first lookup recorded. The
    // language runs the initialiser below once, with other threads waiting for it.
    static std::string missing;
    static const std::optional<Mixer> mixer = []() -> std::optional<Mixer> {
        Mixer found;
        if (!Find(kMixerLibrary, found, missing))
            return std::nullopt;
        return found;
    }();
    if (!mixer)
        problem = missing;
    return mixer ? &*mixer : nullptr;
}

}
