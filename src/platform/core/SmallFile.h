#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads the small files the game keeps and ships (preferences, remote values, content) safely: only
// a regular file, never blocking on a FIFO or device, never more than a cap into memory. Writes them
// crash-safe: a reader finds the old file or the new one, never a mix.
class SmallFile {
public:
    enum class Status { Read, Missing, Failed };
    // On Failed, problem says why ("is a folder, not a file", "is larger than 1024 KiB", ...).
    static Status Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& text, std::string& problem);
    // A temporary file beside the target, written and synced, then renamed over it; false with the
    // reason in problem, and the target untouched.
    static bool Replace(const std::filesystem::path& file, const std::string& text, std::string& problem);
    // Makes a rename in the folder survive a power cut.
    static bool SyncFolder(const std::filesystem::path& folder);
};

}
