/*
 * Passes the registry on to SoundPlayer, which registers its own members.
 */
#include "platform/audio/RegisterAudio.h"

#include "platform/audio/SoundPlayer.h"

namespace engine {

void RegisterAudio(Registry& registry) { SoundPlayer::Register(registry); }

}
