/*
 * Hands the registry to Ragdoll::Register, sparing callers the Ragdoll.h include.
 */
#include "platform/ragdoll/RegisterRagdoll.h"

#include "platform/ragdoll/Ragdoll.h"

namespace engine {

void RegisterRagdoll(Registry& registry) { Ragdoll::Register(registry); }

}
