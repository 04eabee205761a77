#include "platform/app/RegisterPlatform.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/sdk/LocalSdk.h"

namespace engine {

// Each facility adds one line to each of these.
void RegisterPlatform(Registry& registry)
{
    (void)registry;
}

void InstallPlatform(Engine& engine)
{
    InstallSdk(engine);
}

}
