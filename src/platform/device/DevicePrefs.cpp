#include "platform/device/DevicePrefs.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <unistd.h>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

constexpr const char* kFileName = "prefs.json";

enum class FileState { Missing, Good, Bad };

std::string SystemError() { return std::strerror(errno); }

// ---- the file format: {"ints": {...}, "floats": {...}, "texts": {...}} ----

std::string Serialise(const Values& values)
{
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
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min()
           && value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

bool ParseSection(const nlohmann::json& root, const char* name, Values& out, std::string& problem)
{
    const auto section = root.find(name);
    if (section == root.end())
        return true;
    if (!section->is_object()) {
        problem = std::string("\"") + name + "\" is not an object";
        return false;
    }
    for (const auto& [key, value] : section->items()) {
        if (std::strcmp(name, "ints") == 0 && FitsInt(value))
            out[key] = value.get<int>();
        else if (std::strcmp(name, "floats") == 0 && value.is_number() && std::isfinite(value.get<float>()))
            out[key] = value.get<float>();
        else if (std::strcmp(name, "texts") == 0 && value.is_string())
            out[key] = value.get<std::string>();
        else {
            problem = std::string("\"") + name + "\": \"" + key + "\" has a value of the wrong kind";
            return false;
        }
    }
    return true;
}

FileState ReadFile(const fs::path& file, Values& out, std::string& text, std::string& problem)
{
    std::error_code error;
    if (!fs::exists(file, error))
        return FileState::Missing;
    std::ifstream stream(file, std::ios::binary);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    if (!stream) {
        problem = "cannot be read";
        return FileState::Bad;
    }
    text = buffer.str();
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problem = text.empty() ? "is empty" : "is not a JSON object (truncated or edited?)";
        return FileState::Bad;
    }
    Values values;
    for (const char* section : {"ints", "floats", "texts"})
        if (!ParseSection(root, section, values, problem))
            return FileState::Bad;
    out = std::move(values);
    return FileState::Good;
}

// Moves a damaged file to the first free name of file.bad, file.bad.2, ... so none is ever overwritten.
fs::path KeepAside(const fs::path& file)
{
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

// ---- crash-safe replace ----

bool WriteAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

bool SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A temporary file with a unique name beside the target, written and synced, then renamed over it:
// a crash at any point leaves either the old file or the new one, never a mix.
bool ReplaceFile(const fs::path& file, const std::string& text, std::string& problem)
{
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        problem = "cannot create a temporary file: " + SystemError();
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = SystemError();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        problem = "cannot write " + file.filename().string() + ": " + (written ? SystemError() : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// ---- the store of one engine ----

struct Store {
    Values values;
    fs::path file;
    // Contents of the last good file on disk (read or written), kept as the backup on the next save.
    std::string goodText;
    bool fileOnDisk = false;
    bool loaded = false;
    bool dirty = false;

    ~Store() { Write(); }

    void Load()
    {
        loaded = true;
        const fs::path folder = Statics<Environment>().DataDir;
        if (folder.empty())
            return;
        file = folder / kFileName;
        std::string problem;
        switch (ReadFile(file, values, goodText, problem)) {
        case FileState::Missing: return;
        case FileState::Good: fileOnDisk = true; return;
        case FileState::Bad: Recover(problem); return;
        }
    }

    // The main file is damaged: keep it for inspection and carry on from the backup when it reads well.
    void Recover(const std::string& problem)
    {
        const fs::path aside = KeepAside(file);
        const std::string kept = aside.empty() ? "could not be moved aside" : "kept as " + aside.filename().string();
        fs::path backup = file;
        backup += ".bak";
        std::string backupProblem;
        std::string backupText;
        const FileState backupState = ReadFile(backup, values, backupText, backupProblem);
        if (backupState == FileState::Good) {
            Log::Warning(std::string(kFileName) + " " + problem + "; " + kept + "; starting from " + backup.filename().string());
            dirty = true;
            return;
        }
        values.clear();
        if (backupState == FileState::Bad)
            KeepAside(backup);
        Log::Warning(std::string(kFileName) + " " + problem + "; " + kept + "; no good backup, starting empty");
    }

    bool Write()
    {
        if (!dirty || file.empty())
            return true;
        const std::string text = Serialise(values);
        std::string problem;
        fs::path backup = file;
        backup += ".bak";
        const bool backedUp = !fileOnDisk || goodText == text || ReplaceFile(backup, goodText, problem);
        if (!backedUp || !ReplaceFile(file, text, problem)) {
            Log::Warning("preferences not saved: " + problem);
            return false;
        }
        SyncFolder(file.parent_path());
        goodText = text;
        fileOnDisk = true;
        dirty = false;
        return true;
    }

    void Set(const std::string& key, Value value)
    {
        auto found = values.find(key);
        if (found != values.end() && found->second == value)
            return;
        values[key] = std::move(value);
        dirty = true;
    }

    template <class T>
    T Get(const std::string& key, const T& fallback) const
    {
        const auto found = values.find(key);
        if (found == values.end())
            return fallback;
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
    if (!std::isfinite(value)) {
        Log::Warning("preference '" + key + "' not set: the value is not a finite number");
        return;
    }
    Current().Set(key, value);
}

void DevicePrefs::SetString(const std::string& key, const std::string& value) { Current().Set(key, value); }

int DevicePrefs::GetInt(const std::string& key, int fallback) { return Current().Get(key, fallback); }
float DevicePrefs::GetFloat(const std::string& key, float fallback) { return Current().Get(key, fallback); }
std::string DevicePrefs::GetString(const std::string& key, const std::string& fallback) { return Current().Get(key, fallback); }
bool DevicePrefs::HasKey(const std::string& key) { return Current().values.contains(key); }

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

std::filesystem::path DevicePrefs::File() { return Current().file; }

void DevicePrefs::SaveWithTheApplication(Engine& engine)
{
    Application& application = engine.Statics<Application>();
    application.Paused.Add([](bool paused) {
        if (paused)
            Save();
    });
    application.Quitting.Add([] { Save(); });
}

}
