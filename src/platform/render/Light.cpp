/*
 * Searches the current engine for an enabled light on each call, caching nothing, and registers
 * the component's fields under their content names.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace engine {

Light* Light::Main()
{
    if (!Engine::HasCurrent())
        return nullptr;
    // The first enabled light in FindComponents order wins, so disabled ones ahead of it are
    // skipped.
    for (Light* light : Engine::Current().FindComponents<Light>())
        if (light->Enabled())
            return light;
    return nullptr;
}

void Light::Register(Registry& registry)
{
    registry.Component<Light>("Light")
        .Field("Color", &Light::LightColor)
        .Field("Intensity", &Light::Intensity)
        .Field("ShadowStrength", &Light::ShadowStrength)
        .Field("AmbientSky", &Light::AmbientSky)
        .Field("AmbientGround", &Light::AmbientGround);
}

}
