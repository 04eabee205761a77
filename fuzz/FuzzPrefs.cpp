// The preference file as found on the device: any bytes must load (or be set aside) and save
// back to a file that reads the same values.
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/RegisterGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/device/DevicePrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path folder = fuzzing::ScratchFolder() / "prefs";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    fuzzing::WriteFile(folder / "prefs.json", data, size);
    engine::LogCapture quiet;
    // Registering the game once installs its integrity rule for the store.
    static const bool registered = [] {
        engine::Engine engine;
        game::RegisterGame(engine.GetRegistry());
        return true;
    }();
    (void)registered;
    std::vector<std::string> keys;
    {
        engine::Engine engine;
        engine.Statics<engine::Environment>().DataDir = folder;
        keys = engine::DevicePrefs::Keys();
        engine::DevicePrefs::SetInt("fuzz", 1);
        if (!engine::DevicePrefs::Save())
            std::abort();
    }
    engine::Engine again;
    again.Statics<engine::Environment>().DataDir = folder;
    keys.push_back("fuzz");
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    if (engine::DevicePrefs::Keys() != keys)
        std::abort();
    return 0;
}
