#include "platform/app/RegisterPlatform.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/spline/RegisterSpline.h"

namespace engine {

// Each facility adds one line to each of these.
void RegisterPlatform(Registry& registry)
{
    RegisterSpline(registry);
}

void InstallPlatform(Engine& engine)
{
    (void)engine;
}

}
