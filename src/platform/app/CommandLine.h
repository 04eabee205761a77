#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/AutoplayDriver.h"

namespace engine {

// A tap the run makes by itself (--tap X,Y@S): picture pixels from the top-left, at S simulated seconds.
struct ScriptedTap {
    float X = 0.0f;
    float Y = 0.0f;
    double Seconds = 0.0;
};

// What the popshot command line asked for.
struct Options {
    bool Help = false;
    bool Version = false;
    bool Headless = false;
    bool CheckContent = false;
    // --build-route PLATFORMS.json --out LEVEL.json: a level template from a platforms file.
    std::string BuildRoute;
    std::string Out;
    // --bake-font DIR: the default font's distance atlas, baked and written into DIR.
    std::string BakeFont;
    bool Offline = false;
    // --privacy-region eu: the SDK says the player needs the privacy-settings entry.
    bool PrivacySettingsNeeded = false;
    std::optional<std::int64_t> Frames;
    std::optional<double> Seconds;
    std::optional<std::uint64_t> Seed;
    // The built-in bot plays levels Level..LastLevel; a screenshot shows Level (the numbers players
    // see: saved level N - 1).
    bool Autoplay = false;
    std::optional<int> Level;
    std::optional<int> LastLevel;
    // The one-level power-up (its number in the catalogue's power-up list, from 1) given at every
    // level start; the game checks the number against its catalogue.
    std::optional<int> PowerUp;
    // The ride of every level starts at this stop (1: the first arena after the start platform; a
    // number past the level's last stop means its last, where a finale waits): a tester's jump.
    std::optional<int> Arena;
    // Write the run down (seed, command line, input with frames, final hash) / play such a file back.
    std::string Record;
    std::string Replay;
    // The command line as given, kept for a recording.
    std::vector<std::string> Arguments;
    AutoplaySettings Bot;
    bool BotGiven = false;
    std::string DataDir;
    // A pretend delay of the local SDK's remote values, in seconds of real time.
    std::optional<double> RemoteDelay;
    std::string ContentDir;
    // Off-screen picture of the game at At simulated seconds, Width × Height pixels.
    std::string Screenshot;
    std::optional<double> At;
    int Width = 540;
    int Height = 960;
    bool SizeGiven = false;
    std::vector<ScriptedTap> Taps;
};

// Parses argv; on a bad flag or value returns nullopt and sets error to a one-line message.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);
std::string UsageText();

}
