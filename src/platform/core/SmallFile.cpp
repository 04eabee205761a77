/*
 * Reads and replaces whole files through POSIX descriptors, reporting failures as text instead of
 * throwing them from the system calls. Replace makes the new contents durable before the rename
 * shows them; SyncFolder is a separate step that the caller runs afterwards when the rename itself
 * must last.
 */
#include "platform/core/SmallFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Rounds down to whole units: 65536 gives "64 KiB", 1572864 gives "1 MiB".
std::string SizeText(std::size_t bytes)
{
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes >> 10) + " KiB";
}

// Loops because write() may take only part of the data; a signal is retried, and a zero count
// fails rather than spinning forever.
bool WriteWhole(int fd, const std::string& text)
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

}

SmallFile::Status SmallFile::Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& text, std::string& problem)
{
    // O_NONBLOCK keeps the open from waiting for a writer on a FIFO; the type is then checked on
    // the descriptor, so the file checked is the file read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file or parent folder is an ordinary result and leaves problem untouched.
        if (errno == ENOENT || errno == ENOTDIR)
            return Status::Missing;
        problem = std::string("cannot be read: ") + std::strerror(errno);
        return Status::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
        return Status::Failed;
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            problem = std::string("cannot be read: ") + std::strerror(errno);
        else if (text.size() + static_cast<std::size_t>(count) > maxBytes)
            problem = "is larger than " + SizeText(maxBytes);
        if (count <= 0 || !problem.empty()) {
            ::close(fd);
            return problem.empty() ? Status::Read : Status::Failed;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

bool SmallFile::Replace(const std::filesystem::path& file, const std::string& text, std::string& problem)
{
    // Created in the target's own folder, since rename() cannot cross file systems; mkstemp fills
    // in the X characters.
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        problem = std::string("cannot create a temporary file: ") + std::strerror(errno);
        return false;
    }
    // Synced before the rename, or a crash could leave the final name on incomplete data.
    const bool written = WriteWhole(fd, text) && ::fsync(fd) == 0;
    // Saved now because close() may overwrite errno.
    const std::string writeError = std::strerror(errno);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        problem = "cannot write " + file.filename().string() + ": " + (written ? std::string(std::strerror(errno)) : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool SmallFile::SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}
