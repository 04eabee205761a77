/*
 * Applies one scheme to the loaded scene in a single pass, either at Start or when Set is called
 * through the registry. Nothing is remembered for undoing it.
 */
#include "game/settings/ColorSchemeSetter.h"

#include "game/settings/ColorSchemeData.h"
#include "game/settings/ColorSetterMaterial.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/render/SkyGradient.h"

namespace game {

void ColorSchemeSetter::Start()
{
    if (SetOnPlay)
        Set();
}

void ColorSchemeSetter::Set()
{
    const ColorSchemeData* scheme = curentData.Get();
    // Without a scheme the scene keeps the look it has.
    if (!scheme)
        return;
    for (ColorSetterMaterial* house : GetEngine().FindComponents<ColorSetterMaterial>(true))
        house->Set(scheme->BGHouseMat.Get());
    for (engine::SkyGradient* sky : GetEngine().FindComponents<engine::SkyGradient>(true))
        sky->Colors = scheme->CameraGradient;
    // Entries are applied in list order, so if a material is listed twice, red and then blue, it
    // ends up blue.
    for (const MaterianChangRuntime& entry : scheme->MaterialsRuntime)
        if (entry.mat)
            entry.mat->SetColor(entry.newColor);
}

void ColorSchemeSetter::Register(engine::Registry& registry)
{
    registry.Component<ColorSchemeSetter>("ColorSchemeSetter")
        .Field("SetOnPlay", &ColorSchemeSetter::SetOnPlay)
        .Field("curentData", &ColorSchemeSetter::curentData)
        .Method("Set", &ColorSchemeSetter::Set);
}

}
