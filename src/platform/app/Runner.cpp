/*
 * Turns the command line into one kind of run and an exit code: a content command, a replay, a
 * picture, a window or a headless run. For a run that plays the game, Runner::Boot finds the
 * folders, builds the engine and loads the start scene; RunFrames then steps the engine through
 * fixed simulated frames. framesRun_ is the shared count that times scripted taps, stamps recorded
 * input and places it again in a replay. After the last frame FinishRun writes the recording and
 * saves the progress.
 */
#include "platform/app/Runner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "platform/core/AutoplayDriver.h"
#include "platform/core/ContentTool.h"
#include "platform/app/RegisterPlatform.h"
#ifdef __EMSCRIPTEN__
#include "platform/app/WebPage.h"
#endif
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AsyncLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/device/DevicePrefs.h"
#include "platform/render/Font.h"
#include "platform/reflect/Registry.h"
#include "platform/sdk/LocalSdk.h"

namespace engine {
namespace {

// Simulated frames, not the display's rate: tap times, run lengths and the bot's time limit are
// all converted with it.
constexpr std::int64_t kFramesPerSecond = 60;

// Where the link cannot be read, as on a system without /proc, the current folder stands in for
// the binary's.
std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::filesystem::path MakeTemporaryFolder()
{
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own buffer,
    // and it creates the folder as well. An empty path tells Boot that this failed.
    std::string pattern = (std::filesystem::temp_directory_path() / "popshot-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern;
}

std::filesystem::path UserDataFolder()
{
    // SDL creates the folder if needed and hands over a string that must be released with
    // SDL_free, hence the copy into a path first.
    char* path = SDL_GetPrefPath("Popshot", "Popshot");
    if (!path)
        return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}

Runner::Runner(Options options) : options_(std::move(options)) {}

Runner::~Runner()
{
    // The engine goes first, so that nothing it does while closing finds its data folder gone.
    // Only a folder made by MakeTemporaryFolder is removed; one named in the options stays.
    engine_.reset();
    if (temporaryDataDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

// The length of frame index, counted from 0, as the difference of two rounded-down totals. The
// rounding therefore cannot add up over a long run. With 1000 ticks a second, for example, the
// first three frames would last 16, 17 and 17 ticks, exactly 50 together, where a fixed 1000 / 60
// would give 48.
std::int64_t Runner::FrameTicks(std::int64_t index)
{
    return (index + 1) * Time::kTicksPerSecond / kFramesPerSecond - index * Time::kTicksPerSecond / kFramesPerSecond;
}

// A folder given as an option is returned unchecked, so callers that need it test is_directory
// themselves. Otherwise the folder beside the binary wins over the installed one under share, and
// an empty path means neither exists.
std::filesystem::path Runner::FindContent(const std::string& option)
{
    if (!option.empty())
        return option;
    const std::filesystem::path here = ExecutableFolder();
    for (const std::filesystem::path& candidate : {here / "content", here / ".." / "share" / "popshot" / "content"})
        if (std::filesystem::is_directory(candidate))
            return std::filesystem::weakly_canonical(candidate);
    return {};
}

// The order matters: folders, engine, environment, types, asset database, services, build list,
// bot, start scene, each relying on those before it. On false, error says why.
bool Runner::Boot(const RegisterTypes& registerGame, std::string& error)
{
    contentDir_ = FindContent(options_.ContentDir);
    if (contentDir_.empty() || !std::filesystem::is_directory(contentDir_)) {
        error = "no content folder" + (options_.ContentDir.empty() ? std::string(" beside the binary (use --content DIR)")
                                                                  : " at '" + options_.ContentDir + "'");
        return false;
    }
    if (!options_.DataDir.empty()) {
        dataDir_ = options_.DataDir;
    } else if (options_.Headless) {
        // A headless run without a data folder starts from an empty one, so a player's saved
        // progress neither affects it nor gets changed by it.
        dataDir_ = MakeTemporaryFolder();
        temporaryDataDir_ = !dataDir_.empty();
    } else {
        dataDir_ = UserDataFolder();
    }
    std::error_code made;
    // create_directories also returns false when the folder already exists; only false together
    // with an error code is a failure.
    if (dataDir_.empty() || (!std::filesystem::create_directories(dataDir_, made) && made)) {
        error = "cannot use the data folder '" + dataDir_.string() + "'";
        return false;
    }

    // Taken before the engine exists, so the files are as they were before the run could touch
    // them. FinishRecording fills in the frame count and the hash.
    if (!options_.Record.empty())
        recording_ = {options_.Arguments, Recording::DataFiles(dataDir_), {}, 0, {}};
    engine_ = std::make_unique<Engine>();
    Engine& engine = *engine_;
    // The stamp is the number of frames begun so far, which is the index of the next frame to
    // step. Replay queues the event just before that frame.
    if (!options_.Record.empty())
        engine.GetInput().SetRecorder([this](const Input::RawEvent& raw) { recording_.Events.push_back({framesRun_, raw}); });
    Environment& environment = engine.Statics<Environment>();
    environment.DataDir = dataDir_;
    environment.ContentDir = contentDir_;
    environment.Headless = options_.Headless;
    environment.Offline = options_.Offline;
    environment.PrivacySettingsNeeded = options_.PrivacySettingsNeeded;
    if (options_.Seed)
        Random::Seed(*options_.Seed);
    // Pictures and the window lay the interface out for their own size; plain headless runs keep
    // the reference screen.
    if (!options_.Screenshot.empty() || !options_.Headless)
        engine.GetInput().SetScreenSize({static_cast<float>(options_.Width), static_cast<float>(options_.Height)});
    RegisterPlatform(engine.GetRegistry());
    if (registerGame)
        registerGame(engine.GetRegistry());
    // Has to come before InstallPlatform, which adds the AsyncLoader only if it finds this
    // database.
    AssetDatabase& assets = engine.AddSystem(std::make_unique<AssetDatabase>(engine, contentDir_));
    InstallPlatform(engine);
    // Frame-exact loading is for repeatable runs; a person at the window gets the level as soon as it is read.
    if (!options_.Headless && !options_.Autoplay)
        engine.GetSystem<AsyncLoader>()->SetHandOverWhenReady(true);
    if (options_.RemoteDelay)
        if (LocalSdk* sdk = LocalSdk::Current())
            sdk->Settings.RemoteFetchSeconds = static_cast<float>(*options_.RemoteDelay);
    std::vector<ContentError> problems;
    std::string startScene;
    assets.LoadLayers(problems);
    const bool listed = assets.LoadBuildList(startScene, problems);
    // Content problems are logged and the boot goes on; of these loading steps, only an unreadable
    // build list stops it.
    for (const ContentError& problem : problems)
        Log::Error(problem.ToString());
    if (!listed) {
        error = "the build list cannot be read";
        return false;
    }
    // The lambda holds a reference to the database, which the engine owns, so the builder must not
    // be used after the engine is gone.
    engine.SetSceneBuilder([&assets](Engine&, const std::string& scene) { return assets.BuildScene(scene); });
    // A level, power-up or arena needs the driver even without autoplay. It is set up before the
    // start scene loads, so its choices are already in place by then.
    if ((options_.Autoplay || options_.Level || options_.PowerUp || options_.Arena) && !StartAutoplay(error))
        return false;
    if (!engine.LoadSceneNow(startScene)) {
        error = "the start scene cannot be loaded";
        return false;
    }
    // The other scenes and what they nest are parsed on a worker while the start scene plays.
    std::vector<std::string> later;
    for (const std::string& scene : assets.Scenes())
        if (scene != startScene)
            later.push_back("scenes/" + scene);
    assets.Prefetch(later);
    return true;
}

AutoplayDriver* Runner::Autoplay() const { return autoplay_.Get(); }

// A failed save is reported on standard error, and FinishRun turns it into exit code 1.
bool Runner::SaveProgress()
{
    if (DevicePrefs::Save())
        return true;
    std::cerr << "popshot: progress could not be saved to " << DevicePrefs::File().string() << " (see the warning above)" << std::endl;
    return false;
}

// The bot lives for the whole run, so it is created outside any scene. Without --autoplay it only
// chooses the level a picture shows.
bool Runner::StartAutoplay(std::string& error)
{
    Engine& engine = *engine_;
    // The driver is looked up by type name, so it exists only if the registered types include one.
    // The dynamic_cast here is what makes the static_cast below valid.
    const TypeInfo* type = engine.GetRegistry().Find(AutoplayDriver::kTypeName);
    std::unique_ptr<Component> created = type && type->CreateComponent ? type->CreateComponent() : nullptr;
    if (!created || !dynamic_cast<AutoplayDriver*>(created.get())) {
        error = "this build has no autoplay bot";
        return false;
    }
    GameObject& holder = engine.CreateObject("Autoplay");
    engine.DontDestroyOnLoad(holder);
    AutoplayDriver& bot = static_cast<AutoplayDriver&>(holder.AddComponent(std::move(created), type, type->Callbacks));
    autoplay_ = &bot;
    // A run without a level starts at level 1, and without a last level it plays just that one.
    const int first = options_.Level.value_or(1);
    AutoplaySettings settings = options_.Bot;
    settings.Seed = options_.Seed.value_or(0);
    if (options_.Autoplay)
        bot.Begin(first, options_.LastLevel.value_or(first), settings);
    else
        bot.ChooseLevel(options_.Level.value_or(0));
    if (options_.Arena)
        bot.ChooseArena(*options_.Arena);
    // A number the game refuses is a mistake in the command line: the flag makes RunMain return 2
    // instead of 1.
    if (options_.PowerUp && !bot.ChoosePowerUp(*options_.PowerUp, error)) {
        usageError_ = true;
        return false;
    }
    return true;
}

// Call it after the last frame, since it hashes the state as it stands. With no recording asked
// for it succeeds at once.
bool Runner::FinishRecording(std::string& error)
{
    if (options_.Record.empty())
        return true;
    recording_.Frames = framesRun_;
    recording_.Hash = StateHash(*engine_);
    return recording_.Write(options_.Record, error);
}

// The recording is written, then the progress saved: either failing fails the run.
int Runner::FinishRun()
{
    std::string error;
    if (!FinishRecording(error)) {
        std::cerr << "popshot: " << error << std::endl;
        return 1;
    }
    return SaveProgress() ? 0 : 1;
}

// Steps one frame and returns whether to go on. False can mean finished, out of time or no bot, so
// the caller asks AutoplayFinished which it was.
bool Runner::AutoplayFrame()
{
    // A level the bot cannot finish in this much simulated time ends the run anyway.
    constexpr std::int64_t kAutoplaySecondsPerLevel = 900;
    // Both ends count: levels 3 to 5 are 5 - 3 + 1 = 3 levels, which allows (3 * 900 + 60) * 60 =
    // 165,600 frames, or 46 simulated minutes.
    const int levels = options_.LastLevel.value_or(options_.Level.value_or(1)) - options_.Level.value_or(1) + 1;
    if (framesRun_ >= (levels * kAutoplaySecondsPerLevel + 60) * kFramesPerSecond)
        return false;
    RunFrames(1);
    AutoplayDriver* bot = Autoplay();
    if (!bot)
        return false;
    // Printed before the finished test, so the lines of the last frame come out too.
    for (const std::string& line : bot->TakeLines())
        std::cout << line << std::endl;
    return !bot->Finished();
}

bool Runner::AutoplayFinished() const
{
    const AutoplayDriver* bot = Autoplay();
    return bot && bot->Finished();
}

// Events stamped 0, 0 and 2 are queued as two before the first step and one before the third.
// Events are taken in file order. One stamped with the final frame count is not queued, as no
// frame is left to handle it.
void Runner::Replay(const Recording& recording)
{
    std::size_t next = 0;
    while (framesRun_ < recording.Frames) {
        for (; next < recording.Events.size() && recording.Events[next].Frame <= framesRun_; ++next)
            engine_->GetInput().Queue(recording.Events[next].Raw);
        RunFrames(1);
    }
}

void Runner::RunFrames(std::int64_t frames)
{
    for (std::int64_t i = 0; i < frames; ++i) {
        PlayScriptedTaps();
        // The count goes up before Step runs, so input queued during frame 0 is stamped 1 and
        // belongs to the next frame.
        engine_->Step(FrameTicks(framesRun_++));
    }
}

// Each tap is held about as long as a finger taps (slow motion spaces the physics steps out), on a
// finger of its own.
void Runner::PlayScriptedTaps()
{
    constexpr int kScriptedFinger = 9;
    constexpr std::int64_t kScriptedTapFrames = 8;
    // -1 marks a tap not yet pressed. The resize fills the list on the first call and leaves it
    // unchanged afterwards.
    tapPressedAt_.resize(options_.Taps.size(), -1);
    Input& input = engine_->GetInput();
    for (std::size_t i = 0; i < options_.Taps.size(); ++i) {
        const ScriptedTap& tap = options_.Taps[i];
        // A tap at 1.5 seconds is pressed before frame 90 and released before frame 98. The
        // release tests for equality, so it depends on this method running once for every frame,
        // as RunFrames does.
        if (tapPressedAt_[i] < 0 && framesRun_ >= std::llround(tap.Seconds * kFramesPerSecond)) {
            tapPressedAt_[i] = framesRun_;
            // Taps count Y from the top of the picture and the input from the bottom: on a screen
            // 960 high, Y 100 becomes 860.
            input.PressFinger(kScriptedFinger, {tap.X, input.Screen().y - tap.Y});
        } else if (tapPressedAt_[i] >= 0 && framesRun_ == tapPressedAt_[i] + kScriptedTapFrames) {
            input.ReleaseFinger(kScriptedFinger);
        }
    }
}

namespace {

// An engine with every type registered and the content folder's asset database, for the content
// commands; null (after saying so) when there is no content folder.
AssetDatabase* ContentEngine(Engine& engine, const Options& options, const RegisterTypes& registerGame)
{
    const std::filesystem::path content = Runner::FindContent(options.ContentDir);
    if (content.empty() || !std::filesystem::is_directory(content)) {
        std::cerr << "popshot: no content folder" << std::endl;
        return nullptr;
    }
    RegisterPlatform(engine.GetRegistry());
    if (registerGame)
        registerGame(engine.GetRegistry());
    engine.Statics<Environment>().ContentDir = content;
    // The engine owns the database, so the pointer is good for as long as the caller's engine
    // lives.
    return &engine.AddSystem(std::make_unique<AssetDatabase>(engine, content));
}

// Each problem is a line on standard output, followed by one JSON line with their count. The exit
// code is 0 only when there are none.
int CheckContent(const Options& options, const RegisterTypes& registerGame)
{
    Engine engine;
    AssetDatabase* assets = ContentEngine(engine, options, registerGame);
    if (!assets)
        return 1;
    std::vector<ContentError> problems = assets->CheckAll();
    for (const ContentError& problem : problems)
        std::cout << problem.ToString() << '\n';
    std::cout << nlohmann::json({{"event", "check-content"}, {"problems", problems.size()}}).dump() << std::endl;
    return problems.empty() ? 0 : 1;
}

// The game's route builder writes the level; its problems go to standard error as they are.
int BuildRoute(const Options& options, const RegisterTypes& registerGame)
{
    Engine engine;
    if (!ContentEngine(engine, options, registerGame))
        return 1;
    // Set before InstallPlatform, so the services are already created for a headless engine.
    engine.Statics<Environment>().Headless = true;
    InstallPlatform(engine);
    // Found by name and checked by type in the same way as the autoplay driver; a component needs
    // an object to live on, so one is made for it.
    const TypeInfo* type = engine.GetRegistry().Find(ContentTool::kTypeName);
    std::unique_ptr<Component> created = type && type->CreateComponent ? type->CreateComponent() : nullptr;
    if (!created || !dynamic_cast<ContentTool*>(created.get())) {
        std::cerr << "popshot: this build has no route builder" << std::endl;
        return 1;
    }
    GameObject& holder = engine.CreateObject("RouteBuilderTool");
    ContentTool& tool = static_cast<ContentTool&>(holder.AddComponent(std::move(created), type, type->Callbacks));
    const std::vector<std::string> problems = tool.Build(options.BuildRoute, options.Out);
    for (const std::string& problem : problems)
        std::cerr << problem << '\n';
    if (!problems.empty())
        return 1;
    std::cout << nlohmann::json({{"event", "build-route"}, {"out", options.Out}}).dump() << std::endl;
    return 0;
}

// RunMain calls this before Font::UseBakedCopies, so the bake does not take an earlier baked copy
// as its source. It needs no engine.
int BakeFont(const Options& options)
{
    const Font& font = Font::Default();
    std::string problem;
    if (!font.WriteBaked(options.BakeFont, problem)) {
        std::cerr << "popshot: the font could not be baked into " << options.BakeFont << ": " << problem << std::endl;
        return 1;
    }
    std::cout << nlohmann::json({{"event", "bake-font"}, {"out", options.BakeFont}}).dump() << std::endl;
    return 0;
}

int RunAutoplay(Runner& runner)
{
    // The work is all in the condition. A run that stops without finishing writes no recording and
    // saves no progress here.
    while (runner.AutoplayFrame()) {
    }
    if (runner.AutoplayFinished())
        return runner.FinishRun();
    std::cerr << "popshot: the autoplay run did not finish" << std::endl;
    return 1;
}

// A frame count wins over a length in seconds, and with neither the run lasts 10 seconds, or 600
// frames. Adding 0.5 rounds to the nearest frame: 1.01 seconds is 60.6 frames and becomes 61.
std::int64_t FramesToRun(const Options& options)
{
    if (options.Frames)
        return *options.Frames;
    const double seconds = options.Seconds.value_or(10.0);
    return static_cast<std::int64_t>(seconds * kFramesPerSecond + 0.5);
}

}

// Returns 0 for success, 1 for a run or command that failed and 2 for a bad command line. When
// several modes are given, the first one tested here wins: a bake before a content check, a route,
// a replay and a picture.
int RunMain(int argc, char** argv, const RegisterTypes& registerGame)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<Options> options = ParseCommandLine(arguments, error);
    if (!options) {
        std::cerr << "popshot: " << error << std::endl;
        return 2;
    }
    if (options->Help) {
        std::cout << UsageText();
        return 0;
    }
    if (options->Version) {
        std::cout << "popshot " << POPSHOT_VERSION << std::endl;
        return 0;
    }
    // An exception from any of the modes ends as a message and exit code 1.
    try {
        if (!options->BakeFont.empty())
            return BakeFont(*options);
        // Every run but the bake reads the font's baked copy when it was made from the installed font.
        Font::UseBakedCopies(Runner::FindContent(options->ContentDir) / "fonts");
        if (options->CheckContent)
            return CheckContent(*options, registerGame);
        if (!options->BuildRoute.empty())
            return BuildRoute(*options, registerGame);
        if (!options->Replay.empty())
            return RunReplay(*options, registerGame);
        if (!options->Screenshot.empty())
            return RunScreenshot(*options, registerGame);
#ifdef __EMSCRIPTEN__
        // In the browser build this return ends the function, so the headless path below is not
        // reached there.
        return RunWindowed(WebPage::ForPage(*options), registerGame);
#endif
        if (!options->Headless)
            return RunWindowed(*options, registerGame);
        Runner runner(*options);
        if (!runner.Boot(registerGame, error)) {
            std::cerr << "popshot: " << error << std::endl;
            return runner.UsageError() ? 2 : 1;
        }
        if (options->Autoplay)
            return RunAutoplay(runner);
        const std::int64_t frames = FramesToRun(*options);
        runner.RunFrames(frames);
        const Clock& clock = runner.GetEngine().GetClock();
        std::cout << nlohmann::json({{"event", "run"},
                                     {"frames", clock.frameCount},
                                     {"fixedSteps", clock.fixedStepCount},
                                     {"seconds", Time::ToSeconds(clock.realTicks)},
                                     {"scene", runner.GetEngine().ActiveSceneName()}})
                         .dump()
                  << std::endl;
        return runner.FinishRun();
    } catch (const std::exception& failure) {
        std::cerr << "popshot: " << failure.what() << std::endl;
        return 1;
    }
}

// Plays a recording in a fresh headless engine and returns 0 only if the final state hashes to the
// recorded value.
int RunReplay(const Options& options, const RegisterTypes& registerGame)
{
    std::string error;
    std::optional<Recording> recording = Recording::Read(options.Replay, error);
    // A failed read and a failed parse share the check below; the prefix in the message tells them
    // apart.
    std::optional<Options> recorded = recording ? ParseCommandLine(recording->Arguments, error) : std::nullopt;
    if (!recorded) {
        std::cerr << "popshot: " << (recording ? "the recorded command line: " : "") << error << std::endl;
        return 1;
    }
    // The recorded run again, without the bot (its input is in the recording) and from the same files.
    recorded->Autoplay = false;
    recorded->Headless = true;
    // Otherwise the replay would record itself, over the file named in the recorded command line.
    recorded->Record.clear();
    if (!options.ContentDir.empty())
        recorded->ContentDir = options.ContentDir;
    std::string pattern = (std::filesystem::temp_directory_path() / "popshot-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "popshot: cannot make a data folder for the replay" << std::endl;
        return 1;
    }
    // As a named data folder it is not temporary to the Runner, so this function removes it at the
    // end.
    recorded->DataDir = pattern;
    // Written before Boot, so the run finds the same preferences and remote values as the recorded
    // one did.
    for (const auto& [name, text] : recording->StartFiles)
        std::ofstream(std::filesystem::path(pattern) / name, std::ios::binary) << text;
    int code = 1;
    {
        // The inner block destroys the runner, and its engine with it, before the data folder is
        // removed.
        Runner runner(*recorded);
        if (!runner.Boot(registerGame, error)) {
            std::cerr << "popshot: " << error << std::endl;
        } else {
            runner.Replay(*recording);
            // Taken straight after the last frame and before any save, the same point at which
            // FinishRecording took the recorded hash.
            const std::string hash = StateHash(runner.GetEngine());
            std::cout << nlohmann::json({{"event", "replay"},
                                         {"frames", recording->Frames},
                                         {"hash", hash},
                                         {"recorded_hash", recording->Hash},
                                         {"same", hash == recording->Hash}})
                             .dump()
                      << std::endl;
            code = hash == recording->Hash ? 0 : 1;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return code;
}

}
