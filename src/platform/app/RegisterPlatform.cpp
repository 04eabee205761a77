#include "platform/app/RegisterPlatform.h"

#include "platform/reflect/Registry.h"

namespace engine {

void RegisterPlatform(Registry& registry)
{
    (void)registry;
}

}
