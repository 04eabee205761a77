#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Engine;

// The device's key-value preference store: integers, floats and texts by key, kept in memory and
// saved to prefs.json in the data folder. Each Engine has its own, read on first use.
class DevicePrefs {
public:
    static void SetInt(const std::string& key, int value);
    // Infinite and NaN values are refused: they have no form in the saved file.
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // A missing key, or one holding another type, gives the fallback.
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store to disk now if it changed since the last save. The old file is replaced
    // atomically and kept as prefs.json.bak; on failure it stays as it was and false is returned.
    // The store also saves itself when its Engine ends (the game quits).
    static bool Save();
    // The saved file; empty when there is no data folder and the store lives in memory only.
    static std::filesystem::path File();
    // Saves whenever the application goes to the background or quits, as a phone app must.
    static void SaveWithTheApplication(Engine& engine);
};

}
