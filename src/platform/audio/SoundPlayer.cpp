/*
 * Plays a component's sound through the current engine's sound service, when enabled or when
 * called; without a service nothing happens.
 */
#include "platform/audio/SoundPlayer.h"

#include "platform/audio/Audio.h"
#include "platform/reflect/Registry.h"

namespace engine {

void SoundPlayer::OnEnable()
{
    if (PlayOnEnable)
        Play();
}

void SoundPlayer::Play() { Audio::PlayEffect(Sound, Volume); }

void SoundPlayer::PlayNamed(const std::string& sound) { Audio::PlayEffect(sound, Volume); }

// The strings are the registered names, separate from the C++ members they point to.
void SoundPlayer::Register(Registry& registry)
{
    registry.Component<SoundPlayer>("SoundPlayer")
        .Field("Sound", &SoundPlayer::Sound)
        .Field("Volume", &SoundPlayer::Volume)
        .Field("PlayOnEnable", &SoundPlayer::PlayOnEnable)
        .Method("Play", &SoundPlayer::Play)
        .Method("PlayNamed", &SoundPlayer::PlayNamed);
}

}
