/*
 * Gives the fuzz targets one scratch folder per process, made on the first call, and a way to put
 * raw input into a file.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <fstream>

namespace fuzzing {

const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "popshot-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs the string's own
        // mutable buffer.
        const char* made = mkdtemp(pattern.data());
        std::atexit([] { std::error_code ignored; std::filesystem::remove_all(ScratchFolder(), ignored); });
        return std::filesystem::path(made ? made : "/tmp");
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size)
{
    // Truncation keeps the tail of a longer earlier input out of a shorter one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}
