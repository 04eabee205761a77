/*
 * Registers a component without fields or methods: only its presence on an object says anything.
 */
#include "game/settings/ColorSetterCameraGradient.h"

#include "platform/reflect/Registry.h"

namespace game {

void ColorSetterCameraGradient::Register(engine::Registry& registry)
{
    registry.Component<ColorSetterCameraGradient>("ColorSetterCameraGradient");
}

}
