/*
 * Keeps typed preferences in memory, loads them from disk on first use and writes them back only
 * when the store is marked dirty. Reads and changes go through Current(), which runs Load() once;
 * that sorts the file into missing, good or bad, and Accept() or Recover() then repairs from the
 * backup where it can. Setters and deletions touch memory alone, and Write() refreshes the backup
 * before it replaces the main file. The integrity check runs only during loading, so it has to be
 * installed before the store is first used.
 */
#include "platform/device/DevicePrefs.h"

#include <cmath>
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/core/SmallFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;
using EntryGroups = DevicePrefs::EntryGroups;

constexpr const char* kFileName = "prefs.json";

// For the main file, Missing is an ordinary first start and leaves the store empty. Bad covers a
// failed read as well as malformed content.
enum class FileState { Missing, Good, Bad };

// ---- the file format: {"ints": {...}, "floats": {...}, "texts": {...}} ----

std::string Serialise(const Values& values)
{
    // Each section starts as an explicit object so that an empty one is written as {} and not
    // null, which ParseSections() would reject.
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json floats = nlohmann::json::object();
    nlohmann::json texts = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* asInt = std::get_if<int>(&value))
            ints[key] = *asInt;
        else if (const float* asFloat = std::get_if<float>(&value))
            floats[key] = *asFloat;
        else
            texts[key] = std::get<std::string>(value);
    }
    return nlohmann::json({{"ints", ints}, {"floats", floats}, {"texts", texts}}).dump(2) + "\n";
}

bool FitsInt(const nlohmann::json& value)
{
    // Unsigned values are tested first because the library also counts them as integers:
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range test
    // below.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min()
           && value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

// Whole numbers pass too, so a float section may hold 1 as well as 1.0. The range is tested as a
// double before narrowing: 1e39 is finite there but beyond the largest float, so it is refused.
bool FitsFloat(const nlohmann::json& value)
{
    return value.is_number() && std::isfinite(value.get<double>()) &&
           std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// What one read of a preference file found: the values that passed, and the keys dropped because
// their value was of the wrong kind (the rest of the file still counts).
struct PrefsFileRead {
    Values values;
    std::vector<std::string> dropped;
    std::string text;
};

// The file holds three sections; a file without them is not one this store wrote.
bool ParseSections(const nlohmann::json& root, PrefsFileRead& read, std::string& problem)
{
    // All sections fill one map, so a key that appears in two of them keeps the later value, with
    // texts last. Serialise() puts a key in one section only.
    for (const char* name : {"ints", "floats", "texts"}) {
        const auto section = root.find(name);
        if (section == root.end() || !section->is_object()) {
            problem = std::string("has no object \"") + name + "\"";
            return false;
        }
        for (const auto& [key, value] : section->items()) {
            if (std::strcmp(name, "ints") == 0 && FitsInt(value))
                read.values[key] = value.get<int>();
            else if (std::strcmp(name, "floats") == 0 && FitsFloat(value))
                read.values[key] = value.get<float>();
            else if (std::strcmp(name, "texts") == 0 && value.is_string())
                read.values[key] = value.get<std::string>();
            else
                read.dropped.push_back(key);
        }
    }
    return true;
}

// On Bad, problem holds a phrase that reads on after the file name in Recover()'s log line, as in
// "prefs.json is empty". The contents of read count only when the result is Good, since a missing
// section can stop the parse halfway.
FileState ReadFile(const fs::path& file, PrefsFileRead& read, std::string& problem)
{
    switch (SmallFile::Read(file, DevicePrefs::kMaxFileBytes, read.text, problem)) {
    case SmallFile::Status::Missing: return FileState::Missing;
    case SmallFile::Status::Failed: return FileState::Bad;
    case SmallFile::Status::Read: break;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json root = nlohmann::json::parse(read.text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problem = read.text.empty() ? "is empty" : "is not a JSON object (truncated or edited?)";
        return FileState::Bad;
    }
    return ParseSections(root, read, problem) ? FileState::Good : FileState::Bad;
}

// Quotes and separates the keys for a log line: a and b become 'a', 'b'. An empty list gives an
// empty string.
std::string JoinKeys(const std::vector<std::string>& keys)
{
    std::string joined;
    for (const std::string& key : keys)
        joined += (joined.empty() ? "'" : ", '") + key + "'";
    return joined;
}

// mkstemp's names beside the file: left by a kill between writing and renaming.
bool IsStaleTemporary(const fs::path& candidate, const std::string& fileName)
{
    const std::string name = candidate.filename().string();
    // Seven is the dot plus six random characters, so prefs.json.a1B2c3 (17 characters) matches.
    // The length rules out prefs.json.bak, and the letters-and-digits test below rules out
    // prefs.json.bad.10, which is also 17 long.
    if (name.size() != fileName.size() + 7 || name.rfind(fileName + ".", 0) != 0)
        return false;
    const std::string suffix = name.substr(fileName.size() + 1);
    return std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

void RemoveStaleTemporaries(const fs::path& file)
{
    std::error_code error;
    // A folder that cannot be opened sets error, and the loop ends before its first step.
    for (auto it = fs::directory_iterator(file.parent_path(), error); !error && it != fs::directory_iterator(); it.increment(error))
        if (IsStaleTemporary(it->path(), file.filename().string()) && it->is_regular_file(error)) {
            // Removal has its own error code, so one file that cannot be deleted does not end the
            // scan.
            std::error_code removed;
            fs::remove(it->path(), removed);
        }
}

// One check serves the whole process, while the stores belong to engines. Null means no check is
// installed, and FailingGroups() then reports nothing.
DevicePrefs::IntegrityCheck& InstalledCheck()
{
    static DevicePrefs::IntegrityCheck check = nullptr;
    return check;
}

// Moves a damaged file to the first free name of file.bad, file.bad.2, ... so none is ever overwritten.
fs::path KeepAside(const fs::path& file)
{
    // Returns the new path, or an empty one when the rename fails; the damaged file then still has
    // its old name.
    std::error_code error;
    for (int attempt = 1;; ++attempt) {
        fs::path aside = file;
        aside += attempt == 1 ? std::string(".bad") : ".bad." + std::to_string(attempt);
        if (fs::exists(aside, error))
            continue;
        fs::rename(file, aside, error);
        return error ? fs::path() : aside;
    }
}

// ---- the store of one engine ----

struct Store {
    Values values;
    // What the file on disk holds: the last successful save, or the file as read.
    Values savedValues;
    fs::path file;
    // The last file known sound (read without a fault, or written by us): the next save keeps it as
    // the backup. Empty when there is none, and then the backup on disk is left alone.
    std::string soundText;
    // Set at the start of Load() and tested by Current(), so the disk is read once per store.
    bool loaded = false;
    // True while values may differ from the file. Only a successful Write() clears it, so a failed
    // save is tried again by the next one.
    bool dirty = false;

    // Saves what is still pending when the store is destroyed; with nothing dirty it does no work.
    ~Store() { Write(); }

    fs::path Backup() const
    {
        fs::path backup = file;
        backup += ".bak";
        return backup;
    }

    void Load()
    {
        // Must be set before any reading: the integrity check takes no arguments and looks at the
        // store through the public getters, which would otherwise enter Load() again from
        // Current().
        loaded = true;
        const fs::path folder = Statics<Environment>().DataDir;
        // Without a data folder, file stays empty and Write() reports success without touching the
        // disk.
        if (folder.empty())
            return;
        file = folder / kFileName;
        RemoveStaleTemporaries(file);
        PrefsFileRead read;
        std::string problem;
        switch (ReadFile(file, read, problem)) {
        case FileState::Missing: return;
        case FileState::Good: Accept(std::move(read)); return;
        case FileState::Bad: Recover(problem); return;
        }
    }

    // A file that parsed: values of the wrong kind and values failing the integrity check come
    // back from the backup where they are sound there; any other fault drops that value alone.
    void Accept(PrefsFileRead read)
    {
        values = std::move(read.values);
        // Copied before any repair, so SavedInt() tells what the file held and not what was
        // restored or dropped afterwards.
        savedValues = values;
        EntryGroups failing = FailingGroups();
        if (read.dropped.empty() && failing.empty()) {
            soundText = std::move(read.text);
            return;
        }
        PrefsFileRead backup;
        std::string backupProblem;
        // The backup must parse with no wrong-kind values to be used here. Recover() is less
        // strict, as it has nothing better to start from.
        const bool backupSound = ReadFile(Backup(), backup, backupProblem) == FileState::Good && backup.dropped.empty();
        std::vector<std::string> restored;
        std::vector<std::string> lost;
        // A dropped key becomes a group of its own unless the check already names a group led by
        // it; that larger group then brings the companions along. Each group needs at least one
        // key, because front() is read without a test.
        for (const std::string& key : read.dropped)
            if (std::none_of(failing.begin(), failing.end(), [&key](const auto& group) { return group.front() == key; }))
                failing.push_back({key});
        // Worked out once, before values are taken over, so the backup is judged as a whole and
        // not mixed with entries of the main file.
        const EntryGroups failingInBackup = backupSound ? FailingIn(backup.values) : EntryGroups{};
        // Groups are handled one at a time, so one that cannot be restored costs only its own
        // keys.
        for (const std::vector<std::string>& group : failing) {
            if (backupSound && TakeFrom(backup.values, group, failingInBackup)) {
                restored.push_back(group.front());
                continue;
            }
            DropGroup(group, lost);
        }
        // Dropping one group can make another fail (a key named like another's companion): drop
        // until the store passes, so the file written next reads back the same.
        for (EntryGroups again = FailingGroups(); !again.empty(); again = FailingGroups())
            for (const std::vector<std::string>& group : again)
                DropGroup(group, lost);
        // The rejected main text never gets into soundText. Without a sound backup it stays empty,
        // and the next save leaves the backup file as it is.
        if (backupSound)
            soundText = std::move(backup.text);
        // Memory now differs from the file, so the next save has to write the repaired state.
        dirty = true;
        // With a restored and b lost, the line names 'a' as taken from prefs.json.bak and adds
        // that 'b' reads as defaults. With nothing restored, the lost keys move to the front.
        Log::Warning(std::string(kFileName) + ": " + JoinKeys(restored.empty() ? lost : restored) +
                     (restored.empty() ? " failed their check and read as defaults" : " failed their check; taken from " + Backup().filename().string()) +
                     (!restored.empty() && !lost.empty() ? "; " + JoinKeys(lost) + " read as defaults" : "") +
                     (backupSound ? "" : "; no sound backup to restore from"));
    }

    // Erases the whole group but reports only its first key, the name under which a group is known
    // throughout the repair.
    void DropGroup(const std::vector<std::string>& group, std::vector<std::string>& lost)
    {
        for (const std::string& key : group)
            values.erase(key);
        lost.push_back(group.front());
    }

    EntryGroups FailingGroups() const
    {
        const DevicePrefs::IntegrityCheck check = InstalledCheck();
        return check ? check() : EntryGroups{};
    }

    // The check can see only the live store, so the candidate is swapped in while it runs and
    // swapped out again afterwards. The parameter is a copy, which leaves the caller's map
    // untouched.
    EntryGroups FailingIn(Values candidate)
    {
        std::swap(values, candidate);
        EntryGroups failing = FailingGroups();
        std::swap(values, candidate);
        return failing;
    }

    // Takes every entry of the group from the backup, when the backup has them all and they pass there.
    bool TakeFrom(const Values& backup, const std::vector<std::string>& group, const EntryGroups& failingInBackup)
    {
        // Presence is tested for the whole group before anything is copied, so a refused group
        // leaves values unchanged and no value is paired with a companion from the other file.
        for (const std::string& key : group)
            if (!backup.contains(key))
                return false;
        if (std::any_of(failingInBackup.begin(), failingInBackup.end(), [&](const auto& other) { return other.front() == group.front(); }))
            return false;
        for (const std::string& key : group)
            values[key] = backup.at(key);
        return true;
    }

    // The main file is damaged: keep it for inspection and carry on from the backup when it reads well.
    void Recover(const std::string& problem)
    {
        // Moving the file away first frees its name for the next save and keeps the damaged
        // content from being overwritten.
        const fs::path aside = KeepAside(file);
        const std::string kept = aside.empty() ? "could not be moved aside" : "kept as " + aside.filename().string();
        PrefsFileRead backup;
        std::string backupProblem;
        const FileState backupState = ReadFile(Backup(), backup, backupProblem);
        if (backupState == FileState::Good) {
            Log::Warning(std::string(kFileName) + " " + problem + "; " + kept + "; starting from " + Backup().filename().string());
            values = std::move(backup.values);
            // A backup with wrong-kind values still supplies the rest, but its text is not sound,
            // so the next save will not write it out as a backup again.
            soundText = backup.dropped.empty() ? std::move(backup.text) : std::string();
            dirty = true;
            return;
        }
        values.clear();
        // A bad backup is moved aside as well, to prefs.json.bak.bad or the next free number.
        if (backupState == FileState::Bad)
            KeepAside(Backup());
        Log::Warning(std::string(kFileName) + " " + problem + "; " + kept + "; no good backup, starting empty");
    }

    bool Write()
    {
        if (!dirty || file.empty())
            return true;
        const std::string text = Serialise(values);
        std::string problem;
        // ReadFile() applies the same limit, so a larger file would be taken for a damaged one at
        // the next start. Refusing leaves the old file in place.
        if (text.size() > DevicePrefs::kMaxFileBytes) {
            Log::Warning("preferences not saved: they would take more than " + std::to_string(DevicePrefs::kMaxFileBytes / 1024) + " KiB");
            return false;
        }
        // The backup goes first: if it fails, the main file is not touched. It trails by one save,
        // so after saving A and then B the main file holds B and the backup A. Nothing is copied
        // when the new text equals the sound one, which would make both files the same.
        const bool backedUp = soundText.empty() || soundText == text || SmallFile::Replace(Backup(), soundText, problem);
        if (!backedUp || !SmallFile::Replace(file, text, problem)) {
            Log::Warning("preferences not saved: " + problem);
            return false;
        }
        SmallFile::SyncFolder(file.parent_path());
        soundText = text;
        savedValues = values;
        dirty = false;
        return true;
    }

    void Set(const std::string& key, Value value)
    {
        // Equality covers the type as well as the value, so float 1 over int 1 counts as a change,
        // while storing an identical value leaves the store clean.
        auto found = values.find(key);
        if (found != values.end() && found->second == value)
            return;
        values[key] = std::move(value);
        dirty = true;
    }

    template <class T>
    static T Get(const Values& from, const std::string& key, const T& fallback)
    {
        const auto found = from.find(key);
        if (found == from.end())
            return fallback;
        // Types are matched exactly and never converted: asking for a float where an int is stored
        // gives the fallback.
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
};

Store& Current()
{
    Store& store = Statics<Store>();
    if (!store.loaded)
        store.Load();
    return store;
}

}

void DevicePrefs::SetInt(const std::string& key, int value) { Current().Set(key, value); }

void DevicePrefs::SetFloat(const std::string& key, float value)
{
    // Refused before the store is reached, so an earlier value under the key survives.
    if (!std::isfinite(value)) {
        Log::Warning("preference '" + key + "' not set: the value is not a finite number");
        return;
    }
    Current().Set(key, value);
}

void DevicePrefs::SetString(const std::string& key, const std::string& value) { Current().Set(key, value); }

int DevicePrefs::GetInt(const std::string& key, int fallback) { return Store::Get(Current().values, key, fallback); }
float DevicePrefs::GetFloat(const std::string& key, float fallback) { return Store::Get(Current().values, key, fallback); }
std::string DevicePrefs::GetString(const std::string& key, const std::string& fallback) { return Store::Get(Current().values, key, fallback); }
bool DevicePrefs::HasKey(const std::string& key) { return Current().values.contains(key); }

std::vector<std::string> DevicePrefs::Keys()
{
    std::vector<std::string> keys;
    for (const auto& entry : Current().values)
        keys.push_back(entry.first);
    return keys;
}

std::string DevicePrefs::TypeOf(const std::string& key)
{
    const Values& values = Current().values;
    const auto found = values.find(key);
    if (found == values.end())
        return {};
    // The order must follow the alternatives of Value, since index() picks the word.
    static const char* const kTypeWords[] = {"int", "float", "string"};
    return kTypeWords[found->second.index()];
}

void DevicePrefs::SetIntegrityCheck(IntegrityCheck check) { InstalledCheck() = check; }

void DevicePrefs::DeleteKey(const std::string& key)
{
    Store& store = Current();
    if (store.values.erase(key) > 0)
        store.dirty = true;
}

void DevicePrefs::DeleteAll()
{
    Store& store = Current();
    if (!store.values.empty())
        store.dirty = true;
    store.values.clear();
}

bool DevicePrefs::Save() { return Current().Write(); }

int DevicePrefs::SavedInt(const std::string& key, int fallback) { return Store::Get(Current().savedValues, key, fallback); }

// A store without a file counts as saved even when dirty, in line with Write() returning true for
// it.
bool DevicePrefs::AllSaved() { return !Current().dirty || Current().file.empty(); }

std::filesystem::path DevicePrefs::File() { return Current().file; }

void DevicePrefs::SaveWithTheApplication(Engine& engine)
{
    Application& application = engine.Statics<Application>();
    application.Paused.Add([](bool paused) {
        // The event also fires with false, on resume, when there is nothing to save for.
        if (paused)
            Save();
    });
    application.Quitting.Add([] { Save(); });
}

}
