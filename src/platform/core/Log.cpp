/*
 * Sends diagnostic lines to the innermost live LogCapture or, without one, to standard error.
 * Captures nest: each saves the current one when built and puts it back when destroyed, so they
 * must end in reverse order of creation.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* activeCapture = nullptr;
LogLevel minimumLevel = LogLevel::Info;

const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}
}

void Log::Info(const std::string& line) { Write(LogLevel::Info, line); }
void Log::Warning(const std::string& line) { Write(LogLevel::Warning, line); }
void Log::Error(const std::string& line) { Write(LogLevel::Error, line); }
void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }

void Log::Write(LogLevel level, const std::string& line)
{
    // Captured lines bypass the level test, so a capture holds Info lines even when the minimum is
    // Error.
    if (activeCapture) {
        activeCapture->lines_.push_back({level, line});
        return;
    }
    if (level < minimumLevel)
        return;
    std::fprintf(stderr, "[%s] %s\n", Prefix(level), line.c_str());
}

LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(const std::string& fragment) const
{
    int count = 0;
    // A line containing the fragment twice counts once.
    for (const LogLine& line : lines_)
        if (line.Text.find(fragment) != std::string::npos)
            ++count;
    return count;
}

}
