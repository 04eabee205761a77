/*
 * Gathers the registration of the settings buttons and, beside them, the tutorial hints that end
 * when play starts. A component left out of this list is not registered by this call.
 */
#include "game/settings/RegisterSettings.h"

#include "game/settings/SetTutorialEnemy.h"
#include "game/settings/SetTutorialSpecialObject.h"
#include "game/settings/SettingCloseButton.h"
#include "game/settings/SoundButtonCeckMark.h"
#include "game/settings/SoundVibrationSetter.h"
#include "game/settings/StartUITutorialDisable.h"
#include "game/settings/VibrateButtonCeckMark.h"
#include "game/settings/VibrationButton.h"
#include "platform/reflect/Registry.h"

namespace game {

void RegisterSettings(engine::Registry& registry)
{
    SoundButtonCeckMark::Register(registry);
    VibrateButtonCeckMark::Register(registry);
    VibrationButton::Register(registry);
    SettingCloseButton::Register(registry);
    // Registered directly by name, with no fields or methods exposed.
    registry.Component<SoundVibrationSetter>("SoundVibrationSetter");
    SetTutorialEnemy::Register(registry);
    SetTutorialSpecialObject::Register(registry);
    StartUITutorialDisable::Register(registry);
}

}
