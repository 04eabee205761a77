#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace engine {

class Engine;

// A run written down: its command line, the data files it started from, every raw input event
// with the frame it was queued before, how many frames ran and the hash of the final state.
// Replaying it headless frame for frame must end in the same hash.
struct Recording {
    struct Event {
        std::int64_t Frame = 0;
        Input::RawEvent Raw{};
    };
    std::vector<std::string> Arguments;
    std::map<std::string, std::string> StartFiles;
    std::vector<Event> Events;
    std::int64_t Frames = 0;
    std::string Hash;

    bool Write(const std::filesystem::path& file, std::string& error) const;
    static std::optional<Recording> Read(const std::filesystem::path& file, std::string& error);
    // The files of a data folder a run depends on, as they are before it starts.
    static std::map<std::string, std::string> DataFiles(const std::filesystem::path& folder);
};

// MD5 of what a run leaves behind: the clocks, the scene, every object's name, activity and exact
// placement, and every preference.
std::string StateHash(Engine& engine);

}
