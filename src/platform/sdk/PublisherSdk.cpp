/*
 * Looks the SDK up among the current engine's systems, if an engine exists.
 */
#include "platform/sdk/PublisherSdk.h"

#include "platform/core/Engine.h"

namespace engine {

PublisherSdk* PublisherSdk::Current()
{
    return Engine::HasCurrent() ? Engine::Current().GetSystem<PublisherSdk>() : nullptr;
}

}
