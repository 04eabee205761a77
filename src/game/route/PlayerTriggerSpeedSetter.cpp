/*
 * Changes the rider's speed from a trigger volume. OnTriggerEnter() looks for a MovingController
 * on the entering object and passes it to Set(), which applies NewSpeed and marks the zone used.
 */
#include "game/route/PlayerTriggerSpeedSetter.h"

#include "game/route/MovingController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Registry.h"

namespace game {

void PlayerTriggerSpeedSetter::OnTriggerEnter(engine::Collider& other)
{
    if (Used_)
        return;
    // Colliders without a MovingController leave Used_ false, so they don't use up the zone.
    if (MovingController* rider = other.Object().GetComponent<MovingController>())
        Set(*rider);
}

void PlayerTriggerSpeedSetter::Set(MovingController& controller)
{
    controller.SetSpeed(NewSpeed);
    Used_ = true;
}

void PlayerTriggerSpeedSetter::Register(engine::Registry& registry)
{
    registry.Component<PlayerTriggerSpeedSetter>("PlayerTriggerSpeedSetter")
        .Field("NewSpeed", &PlayerTriggerSpeedSetter::NewSpeed);
}

}
