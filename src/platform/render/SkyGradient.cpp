/*
 * Registers SkyGradient's ramp and fog settings by name with the Registry; the member Colors is
 * registered as "Gradient".
 */
#include "platform/render/SkyGradient.h"

#include "platform/reflect/Registry.h"

namespace engine {

void SkyGradient::Register(Registry& registry)
{
    registry.Component<SkyGradient>("SkyGradient")
        .Field("Gradient", &SkyGradient::Colors)
        .Field("FogHorizon", &SkyGradient::FogHorizon)
        .Field("FogStart", &SkyGradient::FogStart)
        .Field("FogEnd", &SkyGradient::FogEnd);
}

}
