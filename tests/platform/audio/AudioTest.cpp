/*
 * Checks the sound effects made in code and the audio service that plays them. A sound is known by
 * its name throughout: SoundSynth makes samples for it, Audio plays it, and SoundPlayer passes it
 * on from a component. Nothing can be heard in a test, so PlayCount is what shows that a request
 * arrived, with or without a device. Tests that open a device choose SDL's driver through the
 * environment first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// SDL reads the driver name when the audio subsystem starts.
class AudioDriver {
public:
    // Create this before the engine in a test: the name must be set when the device opens, and
    // being destroyed last it stays set until the engine is gone.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

}

// The parameter is the name of one sound, so a failure points at the sound that caused it.
class EverySound : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySound, IsAudibleUnclippedAndStartsAndEndsInSilence)
{
    const std::vector<float> samples = SoundSynth::Make(GetParam(), 44100);
    // At least 883 samples are required. This stops the test because front(), back() and the
    // division by size() below need a vector that is not empty.
    ASSERT_GT(samples.size(), 44100u / 50);
    EXPECT_LT(samples.size(), 44100u * 2) << "effects stay short";
    float peak = 0.0f, energy = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
        energy += s * s;
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
    // The root mean square guards against a sound that is one lone spike: a single 1.0 among 44100
    // samples passes the peak check but gives only about 0.005 here.
    EXPECT_GT(std::sqrt(energy / samples.size()), 0.01f);
    // A wave that begins or ends far from zero is heard as a click.
    EXPECT_LT(std::abs(samples.front()), 0.02f);
    EXPECT_LT(std::abs(samples.back()), 0.02f);
    EXPECT_EQ(SoundSynth::Make(GetParam(), 44100), samples) << "the same every time";
}

// The sound's name becomes part of the test's name, so each must be unique and hold only letters,
// digits and underscores. Names() is called before any test runs, so it has to work without an
// engine.
INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, ::testing::ValuesIn(SoundSynth::Names()), [](const auto& info) { return info.param; });

TEST(Audio, WithoutADevicePlayingIsSilentAndCounted)
{
    testing_support::TestEngine test;
    Audio* audio = Audio::Current();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->HasDevice());
    LogCapture log;
    Audio::PlayEffect("Coin");
    Audio::PlayEffect("Coin", 0.5f);
    // Both requests count although there is no device to play them.
    EXPECT_EQ(audio->PlayCount("Coin"), 2);
    EXPECT_TRUE(log.Lines().empty());
    Audio::PlayEffect("Kazoo");
    Audio::PlayEffect("Kazoo");
    // Two requests for the unknown name leave one line in the log.
    EXPECT_EQ(log.Count("no sound 'Kazoo'"), 1);
}

TEST(Audio, NoSoundDeviceIsSilenceNotAnError)
{
    AudioDriver driver("no-such-driver");
    testing_support::TestEngine test;
    LogCapture log;
    EXPECT_FALSE(Audio::Current()->OpenDevice());
    // A missing device may be logged, but at a level below Error.
    for (const LogLine& line : log.Lines())
        EXPECT_NE(line.Level, LogLevel::Error) << line.Text;
    Audio::PlayEffect("Pop");
    EXPECT_EQ(Audio::Current()->PlayCount("Pop"), 1);
}

TEST(Audio, ADevicePlaysEffectsAndTheMuteSwitchSilencesThem)
{
    // SDL's dummy driver accepts sound and discards it, so a device can be opened on a machine
    // without sound hardware.
    AudioDriver driver("dummy");
    testing_support::TestEngine test;
    Audio& audio = *Audio::Current();
    ASSERT_TRUE(audio.OpenDevice());
    EXPECT_TRUE(audio.HasDevice());
    for (const std::string& name : SoundSynth::Names())
        audio.Play(name);
    audio.SetMuted(true);
    EXPECT_TRUE(audio.Muted());
    audio.Play("Win");
    // One play came from the loop over all names and one after muting: muted sounds are still
    // counted.
    EXPECT_EQ(audio.PlayCount("Win"), 2);
    audio.SetMuted(false);
}

// The window opens the device on a worker once the first playable frame is shown: sounds asked for
// meanwhile are counted, and the device (or the reason there is none) arrives on the main thread.
TEST(Audio, ADeviceOpenedInTheBackgroundArrivesOnTheMainThread)
{
    for (const bool present : {true, false}) {
        AudioDriver driver(present ? "dummy" : "no-such-driver");
        testing_support::TestEngine test;
        Audio& audio = *Audio::Current();
        // Capturing begins before the worker starts, so its outcome cannot be missed.
        LogCapture log;
        audio.OpenDeviceInBackground();
        audio.Play("Pop");
        // The count is right at once, whether or not the worker has finished.
        EXPECT_EQ(audio.PlayCount("Pop"), 1);
        EXPECT_EQ(audio.OpenDevice(), present) << "waits for the worker";
        EXPECT_EQ(audio.HasDevice(), present);
        // Opening was asked for twice, in the background and directly, but the missing device is
        // reported once.
        EXPECT_EQ(log.Count("no sound device"), present ? 0 : 1);
        audio.Play("Pop");
        EXPECT_EQ(audio.PlayCount("Pop"), 2);
    }
}

// The mixer is looked up by the sound device as it opens: a library that is missing, or is not the
// mixer, is refused whole and named, and the installed one is found complete.
TEST(Audio, TheMixerIsFoundCompleteOrNotAtAll)
{
    // A library to try and a part of the problem text expected for it.
    struct Case {
        const char* library;
        const char* problem;
    };
    // The first library cannot be loaded at all. The second loads, being SDL itself, but does not
    // have the mixer's functions.
    for (const Case& refused : {Case{"libno-such-mixer.so.0", "no SDL_mixer"}, Case{"libSDL2-2.0.so.0", "SDL_mixer has no Mix_OpenAudioDevice"}}) {
        Mixer mixer;
        std::string problem;
        EXPECT_FALSE(Mixer::Find(refused.library, mixer, problem)) << refused.library;
        EXPECT_NE(problem.find(refused.problem), std::string::npos) << problem;
        EXPECT_EQ(mixer.OpenAudioDevice, nullptr) << "nothing half found";
    }
    std::string problem;
    const Mixer* installed = Mixer::Get(problem);
    ASSERT_NE(installed, nullptr) << problem;
    EXPECT_EQ(installed, Mixer::Get(problem)) << "looked up once";
    // Casting to a plain pointer lets functions with different signatures share one list.
    for (const void* function : {reinterpret_cast<const void*>(installed->OpenAudioDevice), reinterpret_cast<const void*>(installed->CloseAudio),
                                 reinterpret_cast<const void*>(installed->PlayChannel), reinterpret_cast<const void*>(installed->FreeChunk)})
        EXPECT_NE(function, nullptr);
}

TEST(Audio, ASoundPlayerPlaysItsSoundByName)
{
    testing_support::TestEngine test;
    GameObject& button = test.engine.CreateObject("Button");
    // The button is inactive while the player is set up; otherwise adding the component would
    // enable it before its sound was chosen.
    button.SetActive(false);
    SoundPlayer& player = button.AddComponent<SoundPlayer>();
    player.PlayOnEnable = true;
    player.Sound = "Click";
    button.SetActive(true);
    EXPECT_EQ(Audio::Current()->PlayCount("Click"), 1);
    EXPECT_TRUE(test.engine.GetRegistry().Call(player, "Play"));
    // PlayNamed plays the name it is given and not the player's own Sound, so Click ends at 2 (on
    // enable and Play) and Coin at 1.
    EXPECT_TRUE(test.engine.GetRegistry().Call(player, "PlayNamed", std::string("Coin")));
    EXPECT_EQ(Audio::Current()->PlayCount("Click"), 2);
    EXPECT_EQ(Audio::Current()->PlayCount("Coin"), 1);
}
