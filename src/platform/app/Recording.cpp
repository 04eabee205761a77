/*
 * Keeps a run as text with one JSON object on each line, and reads it back. The first line holds
 * the arguments and the starting data files, the input events follow in the order they were
 * stored, and the last line holds the frame count and the state hash. Reading fails when a line is
 * damaged or the end line is absent, so a run that was cut off cannot pass for a whole one. The
 * hash is taken over a text description of the engine's state, which lets a replay be compared
 * with its recording.
 */
#include "platform/app/Recording.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SmallFile.h"
#include "platform/core/Transform.h"
#include "platform/device/DevicePrefs.h"
#include "platform/device/Md5.h"

namespace engine {
namespace {

// 256 << 20 is 268,435,456 bytes (256 MiB), the limit Read passes to SmallFile.
constexpr std::size_t kMaxRecordingBytes = 256 << 20;
// The order must match Input::RawEvent::Kind: Write indexes this table with the enum value, and
// Read casts the position of the name back to the enum.
const char* const kEventKinds[] = {"press", "move", "release", "mouse", "back"};
const char* const kRecordedDataFiles[] = {"prefs.json", "remote.json"};

// Exact bits, so that two states hash alike only when every float is the same.
std::string Exact(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

// Depth first, the object before its children in their stored order, so a changed sibling order
// changes the hash too. The sign after the name is the object's own active flag.
void DescribeObject(const GameObject& object, std::string& out)
{
    const Transform& transform = object.GetTransform();
    const glm::vec3 p = transform.Position();
    const glm::quat r = transform.Rotation();
    out += object.Name() + (object.ActiveSelf() ? "+" : "-");
    for (float value : {p.x, p.y, p.z, r.x, r.y, r.z, r.w})
        out += Exact(value) + ",";
    out += "\n";
    for (const Transform* child : transform.Children())
        DescribeObject(child->Owner(), out);
}

}

// Any change to the text built here, even to its order or separators, gives other hashes, and
// recordings made before it no longer compare equal.
std::string StateHash(Engine& engine)
{
    const Clock& clock = engine.GetClock();
    std::string state = engine.ActiveSceneName() + "\n" + std::to_string(clock.frameCount) + " " +
                        std::to_string(clock.fixedStepCount) + " " + std::to_string(clock.realTicks) + "\n";
    for (const GameObject* root : engine.RootObjects())
        DescribeObject(*root, state);
    for (const std::string& key : DevicePrefs::Keys()) {
        const std::string type = DevicePrefs::TypeOf(key);
        // Floats go in as exact bits, as for placements; a type other than int or float is read as
        // a string.
        state += key + "=" + (type == "int"     ? std::to_string(DevicePrefs::GetInt(key))
                              : type == "float" ? Exact(DevicePrefs::GetFloat(key))
                                                : DevicePrefs::GetString(key)) + "\n";
    }
    return Md5Hex(state);
}

std::map<std::string, std::string> Recording::DataFiles(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    // A file that is missing, too large or unreadable is left out of the map without an error, and
    // an empty folder path gives an empty map.
    for (const char* name : kRecordedDataFiles) {
        std::string text;
        std::string problem;
        if (!folder.empty() && SmallFile::Read(folder / name, DevicePrefs::kMaxFileBytes, text, problem) == SmallFile::Status::Read)
            files[name] = text;
    }
    return files;
}

bool Recording::Write(const std::filesystem::path& file, std::string& error) const
{
    // A stream that has failed stays failed, so the one check after the flush covers opening and
    // every line written.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << nlohmann::json({{"arguments", Arguments}, {"files", StartFiles}}).dump() << '\n';
    for (const Event& event : Events)
        out << nlohmann::json({{"frame", event.Frame},
                               {"kind", kEventKinds[static_cast<int>(event.Raw.kind)]},
                               {"finger", event.Raw.fingerId},
                               {"x", event.Raw.position.x},
                               {"y", event.Raw.position.y}})
                   .dump()
            << '\n';
    out << nlohmann::json({{"frames", Frames}, {"hash", Hash}}).dump() << '\n';
    out.flush();
    if (!out)
        error = "cannot write the recording " + file.string();
    return static_cast<bool>(out);
}

std::optional<Recording> Recording::Read(const std::filesystem::path& file, std::string& error)
{
    std::string text;
    if (SmallFile::Read(file, kMaxRecordingBytes, text, error) != SmallFile::Status::Read) {
        error = "the recording " + file.string() + " " + (error.empty() ? "is missing" : error);
        return std::nullopt;
    }
    Recording recording;
    std::size_t lineNumber = 0;
    bool ended = false;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a final newline find gives npos, and min then ends the line at the end of the
        // text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // With exceptions turned off, bad JSON comes back as a discarded value. An empty line
        // counts as bad JSON too.
        const nlohmann::json line = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
        start = end + 1;
        ++lineNumber;
        const auto fail = [&] {
            error = "the recording " + file.string() + " is damaged at line " + std::to_string(lineNumber);
            return std::nullopt;
        };
        // Nothing may follow the end line, so a second run appended to the file is reported as
        // damage.
        if (line.is_discarded() || !line.is_object() || ended)
            return fail();
        try {
            if (lineNumber == 1) {
                recording.Arguments = line.at("arguments").get<std::vector<std::string>>();
                recording.StartFiles = line.at("files").get<std::map<std::string, std::string>>();
            } else if (line.contains("hash")) {
                recording.Frames = line.at("frames").get<std::int64_t>();
                recording.Hash = line.at("hash").get<std::string>();
                ended = true;
            } else {
                Event event;
                event.Frame = line.at("frame").get<std::int64_t>();
                const std::string kind = line.at("kind").get<std::string>();
                const auto* found = std::find(std::begin(kEventKinds), std::end(kEventKinds), kind);
                if (found == std::end(kEventKinds))
                    return fail();
                event.Raw = {static_cast<Input::RawEvent::Kind>(found - std::begin(kEventKinds)), line.at("finger").get<int>(),
                             {line.at("x").get<float>(), line.at("y").get<float>()}};
                recording.Events.push_back(event);
            }
        } catch (const nlohmann::json::exception&) {
            return fail();
        }
    }
    // Reached with an empty file, or with one cut exactly between two lines; a cut inside a line
    // has already failed as damage.
    if (!ended) {
        error = "the recording " + file.string() + " has no end (the run did not finish)";
        return std::nullopt;
    }
    return recording;
}

}
