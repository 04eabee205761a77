#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool ParseInteger(const std::string& text, std::int64_t& out)
{
    const char* end = text.data() + text.size();
    auto [at, failure] = std::from_chars(text.data(), end, out);
    return failure == std::errc() && at == end;
}

// "WxH", each side 16 to 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height)
{
    const std::size_t cross = text.find('x');
    std::int64_t w = 0, h = 0;
    if (cross == std::string::npos || !ParseInteger(text.substr(0, cross), w) || !ParseInteger(text.substr(cross + 1), h))
        return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool ParseSeconds(const std::string& text, double& out)
{
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}

std::string UsageText()
{
    return "usage: popshot [options]\n"
           "  --headless             run without a window on simulated time\n"
           "  --frames N             with --headless: run N frames (1/60 s each)\n"
           "  --seconds S            with --headless: run S simulated seconds\n"
           "  --seed S               seed of the game's random numbers\n"
           "  --screenshot FILE.png  render off screen (no display needed) and write a PNG\n"
           "  --level N              the level to show (the number players see)\n"
           "  --at SECONDS           with --screenshot: simulated seconds after start-up (default 0)\n"
           "  --size WxH             with --screenshot: picture size (default 540x960)\n"
           "  --data-dir DIR         where saved preferences, analytics and logs go\n"
           "  --content DIR          the content folder (default: content/ beside the binary)\n"
           "  --offline              no network: adverts never ready, no remote values\n"
           "  --check-content        load every content file and report each problem\n"
           "  --version              print the version\n"
           "  --help                 print this text\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        const auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
                error = flag + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (flag == "--help" || flag == "-h") {
            options.Help = true;
        } else if (flag == "--version") {
            options.Version = true;
        } else if (flag == "--headless") {
            options.Headless = true;
        } else if (flag == "--offline") {
            options.Offline = true;
        } else if (flag == "--check-content") {
            options.CheckContent = true;
        } else if (flag == "--data-dir") {
            if (!value(options.DataDir))
                return std::nullopt;
        } else if (flag == "--content") {
            if (!value(options.ContentDir))
                return std::nullopt;
        } else if (flag == "--frames") {
            std::int64_t frames = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseInteger(text, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not '" + text + "'";
                return std::nullopt;
            }
            options.Frames = frames;
        } else if (flag == "--seconds") {
            double seconds = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseSeconds(text, seconds) || seconds < 0) {
                error = "--seconds needs a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
            options.Seconds = seconds;
        } else if (flag == "--seed") {
            std::int64_t seed = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseInteger(text, seed) || seed < 0) {
                error = "--seed needs a whole number, not '" + text + "'";
                return std::nullopt;
            }
            options.Seed = static_cast<std::uint64_t>(seed);
        } else if (flag == "--screenshot") {
            if (!value(options.Screenshot))
                return std::nullopt;
        } else if (flag == "--level") {
            std::int64_t level = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseInteger(text, level) || level < 1 || level > 1'000'000) {
                error = "--level needs a level number from 1, not '" + text + "'";
                return std::nullopt;
            }
            options.Level = static_cast<int>(level);
        } else if (flag == "--at") {
            double seconds = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseSeconds(text, seconds) || seconds < 0 || seconds > 24 * 3600) {
                error = "--at needs a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
            options.At = seconds;
        } else if (flag == "--size") {
            if (!value(text))
                return std::nullopt;
            if (!ParseSize(text, options.Width, options.Height)) {
                error = "--size needs WIDTHxHEIGHT in pixels (16 to 8192), not '" + text + "'";
                return std::nullopt;
            }
            options.SizeGiven = true;
        } else {
            error = "unknown option '" + flag + "' (see --help)";
            return std::nullopt;
        }
    }
    if (options.Frames && options.Seconds) {
        error = "--frames and --seconds cannot be used together";
        return std::nullopt;
    }
    if ((options.At || options.SizeGiven) && options.Screenshot.empty()) {
        error = "--at and --size need --screenshot";
        return std::nullopt;
    }
    if (!options.Screenshot.empty() && (options.Frames || options.Seconds)) {
        error = "--screenshot takes its moment from --at, not --frames or --seconds";
        return std::nullopt;
    }
    // A screenshot runs on simulated time like any headless run.
    if (!options.Screenshot.empty())
        options.Headless = true;
    if ((options.Frames || options.Seconds) && !options.Headless) {
        error = "--frames and --seconds need --headless";
        return std::nullopt;
    }
    return options;
}

}
