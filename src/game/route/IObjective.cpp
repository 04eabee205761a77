/*
 * Gives objectives their default finish, which marks them dead and then tells the listeners, and a
 * default position taken from their own transform.
 */
#include "game/route/IObjective.h"

#include "platform/reflect/Registry.h"

namespace game {

// Each call invokes WasKilled, even when Alive is already false.
void IObjective::ObjectiveFinish()
{
    Alive = false;
    WasKilled.Invoke();
}

glm::vec3 IObjective::GetPosition() const { return GetTransform().Position(); }

void IObjective::Register(engine::Registry& registry)
{
    registry.Component<IObjective>("IObjective")
        .Field("WasKilled", &IObjective::WasKilled)
        .Field("Alive", &IObjective::Alive)
        .Method("ObjectiveFinish", &IObjective::ObjectiveFinish)
        .Method("IsOnThisArena", &IObjective::IsOnThisArena);
}

}
