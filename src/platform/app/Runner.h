#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/app/Recording.h"
#include "platform/core/Ref.h"

namespace engine {

class AutoplayDriver;
class Engine;
class Registry;

using RegisterTypes = std::function<void(Registry&)>;

// Sets up one run of the game: the content folder, the data folder, the engine with every type
// registered, the start scene; then drives the main loop (headless on simulated time).
class Runner {
public:
    explicit Runner(Options options);
    ~Runner();

    bool Boot(const RegisterTypes& registerGame, std::string& error);
    // The failed boot was the command line's fault (a value the game refused): exit code 2.
    bool UsageError() const { return usageError_; }
    // Runs frames of 1/60 s of simulated real time as fast as the CPU allows.
    void RunFrames(std::int64_t frames);
    Engine& GetEngine() { return *engine_; }
    // With --record: the frames run so far and the final state go into the recording file.
    bool FinishRecording(std::string& error);
    // Ends a run: writes the --record file, then saves the progress; returns the exit code.
    int FinishRun();
    // One frame of an --autoplay run, printing the bot's new lines to standard output; false once
    // the run is over (the bot finished, or the simulated time allowed for its levels ran out).
    bool AutoplayFrame();
    bool AutoplayFinished() const;
    // Plays a recording's input back, frame for frame, for as many frames as it ran.
    void Replay(const Recording& recording);
    // Saves the preferences at the end of a run; false (with a message on standard error) when
    // changed progress could not be written.
    bool SaveProgress();
    // The bot of an --autoplay run, or null.
    AutoplayDriver* Autoplay() const;
    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::filesystem::path& ContentDir() const { return contentDir_; }

    // Length of frame number index (from 0) at 60 frames per second, in ticks; sums stay exact.
    static std::int64_t FrameTicks(std::int64_t index);
    static std::filesystem::path FindContent(const std::string& option);

private:
    bool StartAutoplay(std::string& error);
    void PlayScriptedTaps();

    Options options_;
    std::filesystem::path contentDir_;
    std::filesystem::path dataDir_;
    bool temporaryDataDir_ = false;
    bool usageError_ = false;
    std::int64_t framesRun_ = 0;
    Recording recording_;
    // The frame each scripted tap was pressed in, -1 before it.
    std::vector<std::int64_t> tapPressedAt_;
    std::unique_ptr<Engine> engine_;
    Ref<AutoplayDriver> autoplay_;
};

// A picture of the game at --at simulated seconds, drawn off screen; returns the exit code.
int RunScreenshot(const Options& options, const RegisterTypes& registerGame);
// The game in its window until the window closes; returns the exit code.
int RunWindowed(const Options& options, const RegisterTypes& registerGame);

// The whole command line: parse, then check content or run; returns the process exit code.
int RunMain(int argc, char** argv, const RegisterTypes& registerGame);
// Plays back a --record file; returns the exit code (1 when the final state differs).
int RunReplay(const Options& options, const RegisterTypes& registerGame);

}
