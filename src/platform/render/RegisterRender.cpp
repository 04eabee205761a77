/*
 * Passes one registry to the Register function of nine render types in turn, starting with
 * Gradient and ending with WorldText, so that a single call announces them together; a render type
 * added here needs its own line in this list.
 */
#include "platform/render/RegisterRender.h"

#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkyGradient.h"
#include "platform/render/VirtualCamera.h"
#include "platform/render/WorldText.h"

namespace engine {

void RegisterRender(Registry& registry)
{
    Gradient::Register(registry);
    Material::Register(registry);
    MeshRenderer::Register(registry);
    Camera::Register(registry);
    VirtualCamera::Register(registry);
    Light::Register(registry);
    SkyGradient::Register(registry);
    ParticleSystem::Register(registry);
    WorldText::Register(registry);
}

}
