#pragma once
#include <filesystem>

namespace engine {

// Where this run keeps its files and how it runs; set by the runner, read by the device and SDK layers.
struct Environment {
    std::filesystem::path DataDir;
    std::filesystem::path ContentDir;
    bool Headless = false;
    bool Offline = false;
    // The player's region needs a privacy-settings entry (the local SDK answers so).
    bool PrivacySettingsNeeded = false;
};

}
