/*
 * Fires an event the first time a collider carrying a MovingController enters, then ignores later
 * entries.
 */
#include "game/flow/CharacterTrigerEnterEvent.h"

#include "game/route/MovingController.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Registry.h"

namespace game {

void CharacterTrigerEnterEvent::OnTriggerEnter(engine::Collider& other)
{
    if (Used_ || !other.GetComponent<MovingController>())
        return;
    // Listeners run before the flag is set, so WasUsed() is still false inside them.
    OnEntered.Invoke();
    Used_ = true;
    // Only the body is destroyed; this component stays to answer WasUsed().
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        GetEngine().Destroy(*body);
}

void CharacterTrigerEnterEvent::Register(engine::Registry& registry)
{
    registry.Component<CharacterTrigerEnterEvent>("CharacterTrigerEnterEvent").Field("OnEntered", &CharacterTrigerEnterEvent::OnEntered);
}

}
