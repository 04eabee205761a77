#include "game/route/ShootObjective.h"

#include "platform/reflect/Registry.h"

namespace game {

void ShootObjective::Start()
{
    if (AutoStart)
        IsOnThisArena();
}

// Throws are heard once the shooting controller exists; until then designers wire Finished.
void ShootObjective::IsOnThisArena()
{
    if (WAsAdded_ || !IsAlive())
        return;
    WAsAdded_ = true;
    CharacterIsHere.Invoke();
}

void ShootObjective::Finished()
{
    if (!IsAlive())
        return;
    ObjectiveIsFinish.Invoke();
    ObjectiveFinish();
}

void ShootObjective::Register(engine::Registry& registry)
{
    registry.Component<ShootObjective>("ShootObjective")
        .Inherits<IObjective>()
        .Field("CharacterIsHere", &ShootObjective::CharacterIsHere)
        .Field("ObjectiveIsFinish", &ShootObjective::ObjectiveIsFinish)
        .Field("AutoStart", &ShootObjective::AutoStart)
        .Method("Finished", &ShootObjective::Finished);
}

}
