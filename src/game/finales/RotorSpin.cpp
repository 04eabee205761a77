/*
 * Adds a small turn to its object's local rotation on every update.
 */
#include "game/finales/RotorSpin.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void RotorSpin::Update()
{
    engine::Transform& transform = GetTransform();
    // Scaling by frame time keeps the speed independent of the frame rate: 720 degrees per second
    // over a 0.01 s frame is 7.2 degrees.
    const glm::quat turn = glm::angleAxis(glm::radians(Speed * engine::Time::DeltaTime()), glm::vec3(0, 1, 0));
    transform.SetLocalRotation(transform.LocalRotation() * turn);
}

void RotorSpin::Register(engine::Registry& registry)
{
    registry.Component<RotorSpin>("RotorSpin").Field("Speed", &RotorSpin::Speed);
}

}
