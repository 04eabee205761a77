/*
 * Raycasts the interface at the mouse position and reports whether one of the hits lies on layer
 * 5, or false when no UI system is current.
 */
#include "game/shooting/MouseOverUILayerObject.h"

#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace game {
namespace {
constexpr int kInterfaceLayer = 5;
}

bool MouseOverUILayerObject::IsPointerOverUIObject()
{
    engine::UiSystem* ui = engine::UiSystem::Current();
    if (!ui)
        return false;
    for (const engine::UiHit& hit : ui->RaycastAll(engine::Input::MousePosition()))
        if (hit.Layer == kInterfaceLayer)
            return true;
    return false;
}

}
