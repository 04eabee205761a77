/*
 * Every value is written with two companion entries: a digest, and the index of the key that went
 * into it. Reading recomputes the digest from the stored value and that index, and hands back the
 * caller's default on a mismatch. Setters and getters must therefore agree on the type name and
 * the text form of a value, or good saves stop matching. Booleans are stored as the ints 0 and 1.
 */
#include "game/persistence/xPrefs.h"

#include <cmath>
#include <cstdio>

#include "PrefsIntegrity.h"
#include "platform/core/Random.h"
#include "platform/device/DevicePrefs.h"
#include "platform/device/Md5.h"

namespace game {
namespace {

// Digest indexes kKeys with numbers below this, so it must not exceed the number of entries there.
constexpr int kKeyCount = 5;
const std::string kCheckSuffix = "_encryption_check";
const std::string kUsedKeySuffix = "_used_key";

// The type name is part of the digested text, so the int 5 and the string "5" get different
// digests. The caller must pass an index within range, as it is not checked here.
std::string Digest(const std::string& type, int keyIndex, const std::string& value)
{
    return xPrefs::Md5(type + "_" + prefs_integrity::kPrivateKey + "_" + prefs_integrity::kKeys[keyIndex] + "_" + value);
}

}

std::string xPrefs::ValueText(int value) { return std::to_string(value); }

// Thousandths, rounded down in float arithmetic; big values keep every digit of the rounded number.
std::string xPrefs::ValueText(float value)
{
    // Adding 0.0f turns negative zero into plain zero, so both give "0" and not "-0". For example,
    // 15.0 becomes "15000", and 0.0625 becomes 62.5 and then "62".
    const float thousandths = std::floor(value * 1000.0f) + 0.0f;
    // Room enough for the largest finite float, which prints as 39 digits, plus sign and
    // terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(thousandths));
    return text;
}

void xPrefs::SetInt(const std::string& key, int value)
{
    engine::DevicePrefs::SetInt(key, value);
    SaveEncryption(key, "int", ValueText(value));
}

void xPrefs::SetFloat(const std::string& key, float value)
{
    engine::DevicePrefs::SetFloat(key, value);
    // The store refuses non-finite values and keeps the old one, whose digest must stay.
    if (std::isfinite(value))
        SaveEncryption(key, "float", ValueText(value));
}

void xPrefs::SetString(const std::string& key, const std::string& value)
{
    engine::DevicePrefs::SetString(key, value);
    SaveEncryption(key, "string", value);
}

void xPrefs::SetBool(const std::string& name, bool value) { SetInt(name, value ? 1 : 0); }

int xPrefs::GetInt(const std::string& key, int defaultValue)
{
    // The 0 is only a stand-by for the digest check: an entry that was never saved has no check
    // companion, so the caller's default is returned.
    const int value = engine::DevicePrefs::GetInt(key, 0);
    return CheckEncryption(key, "int", ValueText(value)) ? value : defaultValue;
}

float xPrefs::GetFloat(const std::string& key, float defaultValue)
{
    const float value = engine::DevicePrefs::GetFloat(key, 0.0f);
    return CheckEncryption(key, "float", ValueText(value)) ? value : defaultValue;
}

std::string xPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    std::string value = engine::DevicePrefs::GetString(key, "");
    return CheckEncryption(key, "string", value) ? value : defaultValue;
}

bool xPrefs::GetBool(const std::string& name, bool defaultValue)
{
    return engine::DevicePrefs::HasKey(name) ? GetBool(name) : defaultValue;
}

// Only a stored 1 is true; any other number, or a failed check, is false.
bool xPrefs::GetBool(const std::string& name) { return GetInt(name, 0) == 1; }

bool xPrefs::HasKey(const std::string& key) { return engine::DevicePrefs::HasKey(key); }

void xPrefs::DeleteKey(const std::string& key)
{
    // The companions have to go with the value: a check entry left behind would make
    // FailingEntries examine a key that no longer has a value.
    engine::DevicePrefs::DeleteKey(key);
    engine::DevicePrefs::DeleteKey(key + kCheckSuffix);
    engine::DevicePrefs::DeleteKey(key + kUsedKeySuffix);
}

std::string xPrefs::Md5(const std::string& text) { return engine::Md5Hex(text); }

void xPrefs::SaveEncryption(const std::string& key, const std::string& type, const std::string& value)
{
    // A key is drawn afresh on each save, so saving the same value twice can give different
    // digests. The index must be stored with the digest, because checking depends on the pair.
    const int keyIndex = engine::Random::Range(0, kKeyCount);
    engine::DevicePrefs::SetString(key + kCheckSuffix, Digest(type, keyIndex, value));
    engine::DevicePrefs::SetInt(key + kUsedKeySuffix, keyIndex);
}

bool xPrefs::CheckEncryption(const std::string& key, const std::string& type, const std::string& value)
{
    const int keyIndex = engine::DevicePrefs::GetInt(key + kUsedKeySuffix, 0);
    // The index comes from the store and can be any number, so it is tested before Digest uses it
    // on the array.
    if (keyIndex < 0 || keyIndex >= kKeyCount || !engine::DevicePrefs::HasKey(key + kCheckSuffix))
        return false;
    return engine::DevicePrefs::GetString(key + kCheckSuffix, "") == Digest(type, keyIndex, value);
}

engine::DevicePrefs::EntryGroups xPrefs::FailingEntries()
{
    engine::DevicePrefs::EntryGroups failing;
    for (const std::string& entry : engine::DevicePrefs::Keys()) {
        // The search starts from the check entries, so a value without one is not listed.
        if (!entry.ends_with(kCheckSuffix))
            continue;
        // Cutting the suffix gives back the value's own key: "coins_encryption_check" leads to
        // "coins".
        const std::string key = entry.substr(0, entry.size() - kCheckSuffix.size());
        const std::string type = engine::DevicePrefs::TypeOf(key);
        const std::string value = type == "int"     ? ValueText(engine::DevicePrefs::GetInt(key))
                                  : type == "float" ? ValueText(engine::DevicePrefs::GetFloat(key))
                                                    : engine::DevicePrefs::GetString(key);
        // An empty type counts as failing without looking at the digest. The group names the value
        // and both companions, so they can be handled together.
        if (type.empty() || !CheckEncryption(key, type, value))
            failing.push_back({key, entry, key + kUsedKeySuffix});
    }
    return failing;
}

}
