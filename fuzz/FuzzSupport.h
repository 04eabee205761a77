#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzzing {

// A folder of the fuzzer's own for files it writes, removed at exit.
const std::filesystem::path& ScratchFolder();
void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

}
