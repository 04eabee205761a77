#pragma once

namespace engine {

class Registry;

// Registers the ragdoll component and its muscle record.
void RegisterRagdoll(Registry& registry);

}
