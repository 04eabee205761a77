#include "platform/app/RegisterPlatform.h"

#include "platform/core/Engine.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/ragdoll/RegisterRagdoll.h"
#include "platform/reflect/Registry.h"

namespace engine {

// Each facility adds one line to each of these.
void RegisterPlatform(Registry& registry)
{
    RegisterPhysics(registry);
    RegisterRagdoll(registry);
}

void InstallPlatform(Engine& engine)
{
    InstallPhysics(engine);
}

}
