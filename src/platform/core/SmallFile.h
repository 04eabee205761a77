#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads the small files the game keeps and ships (preferences, remote values, content) safely: only
// a regular file, never blocking on a FIFO or device, never more than a cap into memory.
class SmallFile {
public:
    enum class Status { Read, Missing, Failed };
    // On Failed, problem says why ("is a folder, not a file", "is larger than 1024 KiB", ...).
    static Status Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& text, std::string& problem);
};

}
