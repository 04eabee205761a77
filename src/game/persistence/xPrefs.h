#pragma once
#include <string>

#include "platform/device/DevicePrefs.h"

namespace game {

// The device preference store with an integrity digest beside every value: a value whose digest
// does not match (edited by hand, copied without its companions, missing) reads as the default.
class xPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetBool(const std::string& name, bool value);

    static int GetInt(const std::string& key, int defaultValue);
    static int GetInt(const std::string& key) { return GetInt(key, 0); }
    static float GetFloat(const std::string& key, float defaultValue);
    static float GetFloat(const std::string& key) { return GetFloat(key, 0.0f); }
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static std::string GetString(const std::string& key) { return GetString(key, ""); }
    // The default applies only when the entry is absent; a present entry that fails its check is false.
    static bool GetBool(const std::string& name, bool defaultValue);
    static bool GetBool(const std::string& name);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static std::string Md5(const std::string& text);
    static void SaveEncryption(const std::string& key, const std::string& type, const std::string& value);
    static bool CheckEncryption(const std::string& key, const std::string& type, const std::string& value);

    // Every value in the store with its two companions whose digest does not match (the store's
    // integrity rule, installed when the game registers).
    static engine::DevicePrefs::EntryGroups FailingEntries();

    // The form in which a value enters its digest.
    static std::string ValueText(int value);
    static std::string ValueText(float value);
};

}
