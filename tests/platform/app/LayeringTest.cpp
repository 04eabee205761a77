/*
 * Guards the direction of dependencies by scanning source files for include lines instead of
 * compiling anything. Each test passes a folder and a forbidden path to LayeringViolations and
 * expects an empty list, so a failure prints the offending files and lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The source folder is taken to be a sibling of the content folder. That path must not end in a
// slash, or parent_path would strip just the slash.
fs::path LayeringSourceRoot() { return fs::path(POPSHOT_CONTENT_DIR).parent_path() / "src"; }

// Every "#include" line under `folder` that names `forbidden`, skipping the folder `allowed`.
std::vector<std::string> LayeringViolations(const fs::path& folder, const std::string& forbidden, const fs::path& allowed)
{
    std::vector<std::string> found;
    // The iterator throws if the folder is missing, so a wrong root fails the test instead of
    // passing with nothing scanned.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), LayeringSourceRoot());
        if (!allowed.empty() && relative.string().rfind(allowed.string(), 0) == 0)
            continue;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line))
            if (line.rfind("#include", 0) == 0 && line.find(forbidden) != std::string::npos)
                found.push_back(relative.string() + ": " + line);
    }
    return found;
}

TEST(Layering, OnlyTheHostIncludesTheHost)
{
    EXPECT_EQ(LayeringViolations(LayeringSourceRoot() / "platform", "\"platform/app/", "platform/app/"),
              std::vector<std::string>{});
    EXPECT_EQ(LayeringViolations(LayeringSourceRoot() / "game", "\"platform/app/", {}), std::vector<std::string>{});
}

TEST(Layering, ThePlatformNeverIncludesTheGame)
{
    EXPECT_EQ(LayeringViolations(LayeringSourceRoot() / "platform", "\"game/", {}), std::vector<std::string>{});
}

}
