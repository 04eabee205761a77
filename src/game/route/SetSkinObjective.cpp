/*
 * Hands the configured skin record to the skin setter on arrival, together with the shooter, then
 * finishes the objective so that the arena can go on.
 */
#include "game/route/SetSkinObjective.h"

#include "game/shooting/ShootController.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/reflect/Registry.h"

namespace game {

// Without a setter, a shooter or a record the arena goes on regardless.
void SetSkinObjective::IsOnThisArena()
{
    // Checked before the switch, so an arrival at a finished objective leaves the current weapon
    // alone.
    if (!IsAlive())
        return;
    SyringeSkinSetter* setter = SyringeSkinSetter::Instance();
    ShootController* shooter = ShootController::Instance();
    if (setter && shooter && Skin)
        setter->Set(*shooter, *Skin);
    ObjectiveFinish();
}

void SetSkinObjective::Register(engine::Registry& registry)
{
    registry.Component<SetSkinObjective>("SetSkinObjective").Inherits<IObjective>().Field("Skin", &SetSkinObjective::Skin);
}

}
