/*
 * Registers the text component's fields by name with the registry; TextColor goes under the
 * shorter name "Color".
 */
#include "platform/render/WorldText.h"

#include "platform/reflect/Registry.h"

namespace engine {

void WorldText::Register(Registry& registry)
{
    registry.Component<WorldText>("WorldText")
        .Field("Text", &WorldText::Text)
        .Field("Color", &WorldText::TextColor)
        .Field("OutlineColor", &WorldText::OutlineColor)
        .Field("Size", &WorldText::Size)
        .Field("FaceCamera", &WorldText::FaceCamera);
}

}
