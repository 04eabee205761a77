#include "platform/app/RegisterPlatform.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/render/RegisterRender.h"
#include "platform/render/Renderer.h"

namespace engine {

// Each facility adds one line to each of these.
void RegisterPlatform(Registry& registry)
{
    RegisterRender(registry);
}

void InstallPlatform(Engine& engine)
{
    if (Renderer::ContextIsCurrent())
        engine.AddSystem(std::make_unique<Renderer>(engine));
}

}
