/*
 * Pushes the saved sound and vibration settings into the mixer and haptics; Apply is static, so no
 * component instance is needed.
 */
#include "game/settings/SoundVibrationSetter.h"

#include "game/persistence/GamePrefs.h"
#include "platform/audio/Audio.h"
#include "platform/device/Haptics.h"

namespace game {

void SoundVibrationSetter::Awake() { Apply(); }

void SoundVibrationSetter::Apply()
{
    if (engine::Audio* audio = engine::Audio::Current())
        audio->SetMuted(!GamePrefs::GetSound());
    engine::Haptics::SetEnabled(GamePrefs::GetVibrate());
}

}
