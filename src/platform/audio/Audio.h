#pragma once
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Engine.h"

namespace engine {

// Sound effects played by name ("Throw", "Hit", "Pop", "Explosion", "Coin", "Click", "Win",
// "Lose"). They are synthesised when the sound device opens; without a device (headless runs,
// tests, machines without sound) playing is silent but still counted.
class Audio : public EngineSystem {
public:
    Audio();
    ~Audio() override;

    // The current engine's sound service, or null when none is installed.
    static Audio* Current();
    // Plays through the current engine's service, if any.
    static void PlayEffect(const std::string& name, float volume = 1.0f);

    // Opens the sound device (the window does); false, and silence, when there is none.
    bool OpenDevice();
    // The same on a worker thread (finding the device and synthesising the sounds take a tenth of
    // a second): sounds asked for before it is open are silent.
    void OpenDeviceInBackground();
    bool HasDevice();

    void Play(const std::string& name, float volume = 1.0f);
    // The game's sound setting: muted plays nothing and stops what is playing.
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }
    // How often a sound was asked for (heard or not).
    int PlayCount(const std::string& name) const;

private:
    struct Device;
    struct Opened {
        std::unique_ptr<Device> device;
        std::string problem;
    };
    static Opened Open();
    void Adopt(Opened opened);
    void TakeOpened();

    std::unique_ptr<Device> device_;
    std::future<Opened> opening_;
    bool muted_ = false;
    std::map<std::string, int> counts_;
    std::set<std::string> warned_;
};

}
