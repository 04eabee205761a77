/*
 * Detaches the first boat whose collider enters, looking from that collider's object up through
 * its parents, and ignores entries after that.
 */
#include "game/route/BoatExitTriger.h"

#include "game/route/Boat.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Registry.h"

namespace game {

// The boat's colliders may sit on its children.
void BoatExitTriger::OnTriggerEnter(engine::Collider& other)
{
    if (Used_)
        return;
    if (Boat* boat = other.Object().GetComponentInParent<Boat>())
        Set(*boat);
}

void BoatExitTriger::Set(Boat& controller)
{
    // Used_ is tested only in OnTriggerEnter, so a direct call to Set always detaches the boat.
    controller.exitPLayer();
    Used_ = true;
}

void BoatExitTriger::Register(engine::Registry& registry) { registry.Component<BoatExitTriger>("BoatExitTriger"); }

}
