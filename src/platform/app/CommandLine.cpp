/*
 * Turns the program's arguments into an Options value, or into one error message. Small parsers,
 * each reporting success as a bool, check single values; ParseCommandLine walks the arguments with
 * them, filling the options, and then checks which options may stand together. Those checks come
 * after the walk, so the order in which options are typed does not matter to them. The first
 * problem found ends the parse, and no partly filled Options is handed out.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// About eleven days of simulated time: longer runs are a mistake, and the frame count stays exact.
constexpr double kMostSeconds = 1'000'000;

// Accepts the text only if the whole of it is a decimal integer: from_chars stops at the first
// character it cannot use, so "12x" ends before the end and is refused. Empty text, a leading
// space or plus sign, and values beyond 64 bits fail too. A minus sign passes, so callers check
// the range. After "12x" out already holds 12, so callers must look at the result first.
bool ParseInteger(const std::string& text, std::int64_t& out)
{
    const char* end = text.data() + text.size();
    auto [at, failure] = std::from_chars(text.data(), end, out);
    return failure == std::errc() && at == end;
}

// A number counted from 1, as players count levels and power-ups.
bool ParseLevel(const std::string& text, int& out)
{
    // Parsed into a local, so out keeps its value on failure; the upper limit also makes the
    // narrowing to int lossless.
    std::int64_t value = 0;
    if (!ParseInteger(text, value) || value < 1 || value > 1'000'000)
        return false;
    out = static_cast<int>(value);
    return true;
}

// "WxH", each side 16 to 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height)
{
    // Splits at the first x: "540x960" gives 540 and 960. With "1x2x3" the second part is "2x3",
    // which ParseInteger refuses, and so is an empty side.
    const std::size_t cross = text.find('x');
    std::int64_t w = 0, h = 0;
    if (cross == std::string::npos || !ParseInteger(text.substr(0, cross), w) || !ParseInteger(text.substr(cross + 1), h))
        return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    // Written only once both sides have passed, so a refused size leaves the caller's width and
    // height as they were.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Reads a finite decimal number, for tap coordinates as well as times. Negative numbers pass, so
// each caller sets its own range. As in ParseInteger, out may have been written even when the
// result is false.
bool ParseSeconds(const std::string& text, double& out)
{
    // stod throws when the text holds no number or one out of range; both become a plain false.
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        // stod stops quietly at trailing characters, so "1.5s" uses 3 of 4 and is refused. It also
        // understands "inf" and "nan", which isfinite turns away.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool ParseAdvertChoice(const std::string& text, AdvertChoice& choice)
{
    // The match is exact, including case; a word outside this table leaves choice unchanged.
    static const std::pair<const char*, AdvertChoice> kChoices[] = {
        {"none", AdvertChoice::None}, {"advert", AdvertChoice::Advert}, {"alternate", AdvertChoice::Alternate}};
    for (const auto& [name, value] : kChoices)
        if (text == name) {
            choice = value;
            return true;
        }
    return false;
}

bool ParseTap(const std::string& text, ScriptedTap& tap)
{
    const std::size_t comma = text.find(',');
    const std::size_t at = text.find('@');
    // The @ must follow the comma: otherwise the length at - comma - 1 below, being unsigned,
    // would wrap round to a huge number.
    if (comma == std::string::npos || at == std::string::npos || at < comma)
        return false;
    double x = 0.0, y = 0.0, seconds = 0.0;
    if (!ParseSeconds(text.substr(0, comma), x) || !ParseSeconds(text.substr(comma + 1, at - comma - 1), y) ||
        !ParseSeconds(text.substr(at + 1), seconds) || x < 0.0 || y < 0.0 || seconds < 0.0)
        return false;
    tap = {static_cast<float>(x), static_cast<float>(y), seconds};
    return true;
}

}

std::string UsageText()
{
    // Neighbouring literals join into one string. The parser does not read this text, so a new
    // option needs both a line here and a branch in ParseCommandLine.
    return "usage: popshot [options]\n"
           "  --headless             run without a window on simulated time\n"
           "  --frames N             with --headless: run N frames (1/60 s each)\n"
           "  --seconds S            with --headless: run S simulated seconds\n"
           "  --seed S               seed of the game's random numbers\n"
           "  --autoplay             the built-in bot plays, one JSON line per level (always\n"
           "                         headless: it plays faster than real time)\n"
           "  --level N              the level to play (--autoplay, the window) or show (--screenshot)\n"
           "  --levels A-B           with --autoplay: play levels A to B, letting the game advance\n"
           "  --ad-choice C          with --autoplay: rewarded adverts on the win screen: none, advert or\n"
           "                         alternate (default; every other win)\n"
           "  --hold-fire            with --autoplay: the bot never throws (to reach the lose screen)\n"
           "  --shop                 with --autoplay: the bot visits the shop from each start screen first\n"
           "  --power-up N           take power-up N (1 dynamite, 2 rocket, 3 swallow, 4 UFO, 5 machine gun)\n"
           "                         at every level start\n"
           "  --arena N              start each level's ride at its arena N (1 the first; past the last:\n"
           "                         the last, where a finale waits); with the window, --screenshot or --autoplay\n"
           "  --record FILE          write the run down: seed, command line, every input event with its\n"
           "                         frame, and a hash of the final state\n"
           "  --replay FILE          play a recording back headless, frame for frame, and compare the\n"
           "                         final state's hash with the recorded one (exit 1 when they differ)\n"
           "  --screenshot FILE.png  render off screen (no display needed) and write a PNG\n"
           "  --at SECONDS           with --screenshot: simulated seconds after start-up (default 0)\n"
           "  --size WxH             with --screenshot: picture size (default 540x960)\n"
           "  --tap X,Y@S            tap the screen at pixel X,Y (from the top-left) after S simulated\n"
           "                         seconds; repeatable (reach a screen for --screenshot)\n"
           "  --data-dir DIR         where saved preferences, analytics and logs go\n"
           "  --remote-delay S       the local SDK answers remote values after S seconds of real time\n"
           "                         instead of at once (to try the remote gate's time-out)\n"
           "  --content DIR          the content folder (default: content/ beside the binary)\n"
           "  --offline              no network: adverts never ready, no remote values\n"
           "  --privacy-region R     the player's privacy region: eu (settings carry the privacy\n"
           "                         entry) or us (default)\n"
           "  --check-content        load every content file and report each problem\n"
           "  --build-route FILE --out LEVEL.json\n"
           "                         write a level template (route, arenas, enemies) from a platforms\n"
           "                         file; a bad file is reported as file: pointer: message, exit 1\n"
           "  --bake-font DIR        bake the font's distance atlas into DIR (the content's fonts folder),\n"
           "                         which start-up then reads instead of baking while the font is the same\n"
           "  --version              print the version\n"
           "  --help                 print this text\n";
}

// Returns the filled options, or nullopt with the reason in error; on success error is not
// touched. The loop handles one option per turn, together with its value if it takes one. Where a
// branch has no check for repeats, as with --seed or --frames, the last value given wins.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    Options options;
    // The arguments are kept as typed, beside the values parsed from them.
    options.Arguments = arguments;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Fetches the value after the current flag. It captures i by reference and moves it on, so
        // the loop's own ++i then lands on the next flag instead of reading the value as one. A
        // following argument that starts with "--" counts as a missing value: "--out --content"
        // reports that --out needs one. A single dash passes, so "-5" reaches the number checks.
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
            // Asking for help or the version only sets a field: the walk goes on, and a later
            // mistake still makes the whole parse fail.
            options.Help = true;
        } else if (flag == "--version") {
            options.Version = true;
        } else if (flag == "--headless") {
            options.Headless = true;
        } else if (flag == "--autoplay") {
            options.Autoplay = true;
        } else if (flag == "--level") {
            int level = 0;
            if (!value(text))
                return std::nullopt;
            // --level and --levels both fill options.Level, so finding it filled catches the pair
            // in either order.
            if (options.Level || !ParseLevel(text, level)) {
                error = options.Level ? "--level and --levels cannot be used together" : "--level needs a level number from 1, not '" + text + "'";
                return std::nullopt;
            }
            options.Level = level;
        } else if (flag == "--levels") {
            int first = 0;
            int last = 0;
            if (!value(text))
                return std::nullopt;
            // Splits at the first dash: "3-7" gives 3 and 7, and "5-5" is a valid range of one
            // level. A leading dash leaves the first part empty, which ParseLevel refuses.
            const std::size_t dash = text.find('-');
            if (options.Level || dash == std::string::npos || !ParseLevel(text.substr(0, dash), first) ||
                !ParseLevel(text.substr(dash + 1), last) || last < first) {
                error = options.Level ? "--level and --levels cannot be used together" : "--levels needs A-B with 1 <= A <= B, not '" + text + "'";
                return std::nullopt;
            }
            options.Level = first;
            // LastLevel is set only here, which is how the checks after the loop tell a range from
            // a single --level.
            options.LastLevel = last;
        } else if (flag == "--ad-choice") {
            if (!value(text))
                return std::nullopt;
            if (!ParseAdvertChoice(text, options.Bot.Adverts)) {
                error = "--ad-choice needs none, advert or alternate, not '" + text + "'";
                return std::nullopt;
            }
            // Records that a bot option was typed, for the check against --autoplay below; naming
            // the default choice looks the same as giving none.
            options.BotGiven = true;
        } else if (flag == "--power-up" || flag == "--arena") {
            const bool arena = flag == "--arena";
            // One branch serves both options: the reference picks which optional to test and fill,
            // so "--arena 2" sets Arena and leaves PowerUp alone. Only the lower bound of 1 and
            // ParseLevel's general limit are checked; the number is not compared with how many
            // arenas or power-ups exist.
            std::optional<int>& slot = arena ? options.Arena : options.PowerUp;
            int number = 0;
            if (!value(text))
                return std::nullopt;
            if (slot || !ParseLevel(text, number)) {
                error = slot ? flag + " is given twice" : flag + " needs " + (arena ? "an arena" : "a power-up") + " number from 1, not '" + text + "'";
                return std::nullopt;
            }
            slot = number;
        } else if (flag == "--hold-fire") {
            options.Bot.HoldFire = true;
            options.BotGiven = true;
        } else if (flag == "--shop") {
            options.Bot.Shop = true;
            options.BotGiven = true;
        } else if (flag == "--offline") {
            options.Offline = true;
        } else if (flag == "--tap") {
            if (!value(text))
                return std::nullopt;
            ScriptedTap tap;
            if (!ParseTap(text, tap)) {
                error = "--tap needs X,Y@SECONDS with numbers of 0 or more, not '" + text + "'";
                return std::nullopt;
            }
            // Taps add up instead of replacing one another, and stay in the order typed, which
            // need not be the order of their times.
            options.Taps.push_back(tap);
        } else if (flag == "--privacy-region") {
            if (!value(text))
                return std::nullopt;
            if (text != "eu" && text != "us") {
                error = "--privacy-region needs eu or us, not '" + text + "'";
                return std::nullopt;
            }
            options.PrivacySettingsNeeded = text == "eu";
        } else if (flag == "--check-content") {
            options.CheckContent = true;
        } else if (flag == "--bake-font") {
            // Text values such as paths go straight into their field without a look at the disk;
            // the checks after the loop take an empty string to mean the option is absent.
            if (!value(options.BakeFont))
                return std::nullopt;
        } else if (flag == "--build-route") {
            if (!value(options.BuildRoute))
                return std::nullopt;
        } else if (flag == "--out") {
            if (!value(options.Out))
                return std::nullopt;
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
            // Zero is accepted; the sign must be checked here because ParseInteger lets negative
            // numbers through.
            if (!ParseInteger(text, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not '" + text + "'";
                return std::nullopt;
            }
            options.Frames = frames;
        } else if (flag == "--seconds") {
            double seconds = 0;
            if (!value(text))
                return std::nullopt;
            if (!ParseSeconds(text, seconds) || seconds < 0 || seconds > kMostSeconds) {
                // The cast to int makes the message say 1000000; to_string of the double would add
                // six decimals.
                error = "--seconds needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMostSeconds)) + ", not '" + text + "'";
                return std::nullopt;
            }
            options.Seconds = seconds;
        } else if (flag == "--seed") {
            std::int64_t seed = 0;
            if (!value(text))
                return std::nullopt;
            // Parsed as a signed number, so the largest seed is 2^63 - 1; with negatives refused,
            // the cast to unsigned keeps the value.
            if (!ParseInteger(text, seed) || seed < 0) {
                error = "--seed needs a whole number, not '" + text + "'";
                return std::nullopt;
            }
            options.Seed = static_cast<std::uint64_t>(seed);
        } else if (flag == "--record") {
            if (!value(options.Record))
                return std::nullopt;
        } else if (flag == "--replay") {
            if (!value(options.Replay))
                return std::nullopt;
        } else if (flag == "--screenshot") {
            if (!value(options.Screenshot))
                return std::nullopt;
        } else if (flag == "--at") {
            double seconds = 0;
            if (!value(text))
                return std::nullopt;
            // At most one day, 86400 seconds, a tighter limit than the one for --seconds.
            if (!ParseSeconds(text, seconds) || seconds < 0 || seconds > 24 * 3600) {
                error = "--at needs a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
            options.At = seconds;
        } else if (flag == "--remote-delay") {
            double seconds = 0;
            if (!value(text))
                return std::nullopt;
            // At most one hour; fractions such as 0.5 are fine.
            if (!ParseSeconds(text, seconds) || seconds < 0 || seconds > 3600) {
                error = "--remote-delay needs a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
            options.RemoteDelay = seconds;
        } else if (flag == "--size") {
            if (!value(text))
                return std::nullopt;
            if (!ParseSize(text, options.Width, options.Height)) {
                error = "--size needs WIDTHxHEIGHT in pixels (16 to 8192), not '" + text + "'";
                return std::nullopt;
            }
            // Width and Height hold a size whether or not one is typed, so this flag is what lets
            // the later check see a --size without --screenshot.
            options.SizeGiven = true;
        } else {
            error = "unknown option '" + flag + "' (see --help)";
            return std::nullopt;
        }
    }
    // Comparing the two empty() results is true when exactly one of the paths is given.
    if (options.BuildRoute.empty() != options.Out.empty()) {
        error = "--build-route and --out go together: the platforms file and the level to write";
        return std::nullopt;
    }
    // Counting the arguments rules out every other option without naming any: two flags with their
    // values make 4, and --content with its folder makes 6. An option added later is therefore
    // refused here by itself.
    if (!options.BuildRoute.empty() && arguments.size() != 4 + (options.ContentDir.empty() ? 0 : 2)) {
        error = "--build-route takes only --out (and --content)";
        return std::nullopt;
    }
    // One flag and its value make 2, so even --content is refused here.
    if (!options.BakeFont.empty() && arguments.size() != 2) {
        error = "--bake-font takes only the folder to write";
        return std::nullopt;
    }
    // The same count: 2 for the flag and the recording, 4 with --content. A seed or level beside a
    // replay is thus an error rather than being silently ignored.
    if (!options.Replay.empty() && arguments.size() != 2 + (options.ContentDir.empty() ? 0 : 2)) {
        error = "--replay takes only the recording (and --content): the run is the recorded one";
        return std::nullopt;
    }
    if (!options.Record.empty() && !options.Autoplay && !options.Headless) {
        error = "--record needs --headless or --autoplay";
        return std::nullopt;
    }
    // Reached when --headless or --autoplay is given as well; a recording with only --screenshot
    // has already failed the check above.
    if (!options.Record.empty() && !options.Screenshot.empty()) {
        error = "--record cannot be used with --screenshot";
        return std::nullopt;
    }
    if (options.Frames && options.Seconds) {
        error = "--frames and --seconds cannot be used together";
        return std::nullopt;
    }
    // The window opens at a chosen level and arena too (a tester's way to a finale); a plain
    // headless run has nobody to play them.
    if ((options.Level || options.Arena) && options.Headless && !options.Autoplay && options.Screenshot.empty()) {
        error = "--level, --levels and --arena need --autoplay, --screenshot or the window";
        return std::nullopt;
    }
    // The window and --screenshot accept a single level, but a range needs the bot to play through
    // it.
    if (options.LastLevel && !options.Autoplay) {
        error = "--levels needs --autoplay";
        return std::nullopt;
    }
    if (options.BotGiven && !options.Autoplay) {
        error = "--ad-choice, --hold-fire and --shop need --autoplay";
        return std::nullopt;
    }
    // The levels decide when a bot run ends, so a second limit is refused rather than left to
    // compete with them.
    if (options.Autoplay && (options.Frames || options.Seconds)) {
        error = "--autoplay runs until the levels are played; it takes no --frames or --seconds";
        return std::nullopt;
    }
    if ((options.At || options.SizeGiven) && options.Screenshot.empty()) {
        error = "--at and --size need --screenshot";
        return std::nullopt;
    }
    // Together with the --autoplay check above, this leaves --frames and --seconds to plain runs
    // only.
    if (!options.Screenshot.empty() && (options.Frames || options.Seconds)) {
        error = "--screenshot takes its moment from --at, not --frames or --seconds";
        return std::nullopt;
    }
    // A screenshot and the bot run on simulated time like any headless run.
    if (!options.Screenshot.empty() || options.Autoplay)
        options.Headless = true;
    // Bot and screenshot runs with a length were turned away above, so what fails here is a run in
    // the window, which takes no fixed length.
    if ((options.Frames || options.Seconds) && !options.Headless) {
        error = "--frames and --seconds need --headless";
        return std::nullopt;
    }
    return options;
}

}
