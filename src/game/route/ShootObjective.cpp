/*
 * Arrival, or the start with AutoStart, puts a listener on the shooter's WasShoted event; the
 * first throw it hears finishes the objective and takes the listener off again.
 */
#include "game/route/ShootObjective.h"

#include "game/shooting/ShootController.h"
#include "platform/reflect/Registry.h"

namespace game {

void ShootObjective::Start()
{
    if (AutoStart)
        IsOnThisArena();
}

void ShootObjective::IsOnThisArena()
{
    // WAsAdded_ is not reset, so reaching the arena after an AutoStart neither repeats
    // CharacterIsHere nor adds a second listener.
    if (WAsAdded_ || !IsAlive())
        return;
    WAsAdded_ = true;
    CharacterIsHere.Invoke();
    if (ShootController* shooter = ShootController::Instance()) {
        shooter_ = shooter;
        throwListener_ = shooter->WasShoted.AddListener(*this, [this] { Finished(); });
    }
}

void ShootObjective::Finished()
{
    if (!IsAlive())
        return;
    ObjectiveIsFinish.Invoke();
    ObjectiveFinish();
    // Finished can also be called by name through the registry before arrival; shooter_ is then
    // empty and there is no listener to remove.
    if (ShootController* shooter = shooter_.Get())
        shooter->WasShoted.RemoveListener(throwListener_);
    shooter_ = nullptr;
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
