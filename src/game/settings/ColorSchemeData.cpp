/*
 * Describes the colour scheme asset and its material entries to the registry by field name.
 */
#include "game/settings/ColorSchemeData.h"

#include "platform/reflect/Registry.h"

namespace game {

void ColorSchemeData::Register(engine::Registry& registry)
{
    // This record is the element type of the asset's MaterialsRuntime list, so a new member needs
    // its own Field here.
    registry.Record<MaterianChangRuntime>("MaterianChangRuntime")
        .Field("mat", &MaterianChangRuntime::mat)
        .Field("newColor", &MaterianChangRuntime::newColor);
    registry.Asset<ColorSchemeData>("ColorSchemeData")
        .Field("CameraGradient", &ColorSchemeData::CameraGradient)
        .Field("BGHouseMat", &ColorSchemeData::BGHouseMat)
        .Field("MaterialsRuntime", &ColorSchemeData::MaterialsRuntime);
}

}
