#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The device's key-value preference store: integers, floats and texts by key, kept in memory and
// saved to prefs.json in the data folder. Each Engine has its own, read on first use.
class DevicePrefs {
public:
    // Entries that stand or fall together: a value and the companions that vouch for it.
    using EntryGroups = std::vector<std::vector<std::string>>;
    // The game's integrity rule: names the groups that fail in the store as it stands. A file with
    // a failing group is not sound: its groups come back from the backup where they pass there, the
    // rest are dropped, and it never becomes the backup.
    using IntegrityCheck = EntryGroups (*)();
    static void SetIntegrityCheck(IntegrityCheck check);
    // Largest preference file read or written; a bigger one is treated as damaged.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    static void SetInt(const std::string& key, int value);
    // Infinite and NaN values are refused: they have no form in the saved file.
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // A missing key, or one holding another type, gives the fallback.
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);
    static std::vector<std::string> Keys();
    // Whether the key holds an integer, a float or a text ("int", "float", "string"); empty when absent.
    static std::string TypeOf(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store to disk now if it changed since the last save. The old file is replaced
    // atomically and kept as prefs.json.bak; on failure it stays as it was and false is returned.
    // The store also saves itself when its Engine ends (the game quits).
    static bool Save();
    // What the file on disk holds for an integer key (the last successful save or the file read).
    static int SavedInt(const std::string& key, int fallback = 0);
    // Whether nothing is waiting to be saved.
    static bool AllSaved();
    // The saved file; empty when there is no data folder and the store lives in memory only.
    static std::filesystem::path File();
    // Saves whenever the application goes to the background or quits, as a phone app must.
    static void SaveWithTheApplication(Engine& engine);
};

}
