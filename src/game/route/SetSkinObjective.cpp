#include "game/route/SetSkinObjective.h"

#include "platform/reflect/Registry.h"

namespace game {

// The skin record and its setter come with the shooting subsystem; the arena goes on regardless.
void SetSkinObjective::IsOnThisArena() { ObjectiveFinish(); }

void SetSkinObjective::Register(engine::Registry& registry)
{
    registry.Component<SetSkinObjective>("SetSkinObjective").Inherits<IObjective>();
}

}
