/*
 * Gathers the registration of the colour scheme asset and its three components into one call; a
 * new type of this group needs its own line here.
 */
#include "game/settings/RegisterColorSchemes.h"

#include "game/settings/ColorSchemeData.h"
#include "game/settings/ColorSchemeSetter.h"
#include "game/settings/ColorSetterCameraGradient.h"
#include "game/settings/ColorSetterMaterial.h"

namespace game {

void RegisterColorSchemes(engine::Registry& registry)
{
    ColorSchemeData::Register(registry);
    ColorSchemeSetter::Register(registry);
    ColorSetterMaterial::Register(registry);
    ColorSetterCameraGradient::Register(registry);
}

}
