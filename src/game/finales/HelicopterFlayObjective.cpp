/*
 * Moves the helicopter, with the player rig attached to it, by reading three curves as offsets
 * added to the local position on each step, not as positions to stand at. Flay starts the flight
 * and Flight steps it once a frame until its progress reaches 1.
 */
#include "game/finales/HelicopterFlayObjective.h"

#include "game/route/MovingController.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void HelicopterFlayObjective::Flay(std::function<void()> callback)
{
    // Asked twice, it flies once.
    if (flaying_)
        return;
    // Nothing clears this flag, so a component flies once in its life and IsFlaying stays true
    // after landing the callback.
    flaying_ = true;
    if (MovingController* mover = MovingController::Instance())
        mover->GetTransform().SetParent(&GetTransform(), true);
    StartSequence(Flight(std::move(callback)));
}

engine::Sequence HelicopterFlayObjective::Flight(std::function<void()> callback)
{
    // Progress grows by FlaySpeed per second: at 0.5 the flight lasts about two seconds.
    float progress = FlaySpeed * engine::Time::DeltaTime();
    co_await engine::EndOfFrame();
    for (;;) {
        engine::Transform& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() +
                                   glm::vec3(XSpeedCurve.Evaluate(progress), YSpeedCurve.Evaluate(progress),
                                             ZSpeedCurve.Evaluate(progress)));
        // Tested after the move, so the step that reaches or passes 1 is still applied before the
        // callback runs.
        if (progress >= 1.0f) {
            if (callback)
                callback();
            co_await engine::NextFrame();
            co_return;
        }
        progress += FlaySpeed * engine::Time::DeltaTime();
        co_await engine::EndOfFrame();
    }
}

void HelicopterFlayObjective::Register(engine::Registry& registry)
{
    registry.Component<HelicopterFlayObjective>("HelicopterFlayObjective")
        .Field("FlaySpeed", &HelicopterFlayObjective::FlaySpeed)
        .Field("XSpeedCurve", &HelicopterFlayObjective::XSpeedCurve)
        .Field("YSpeedCurve", &HelicopterFlayObjective::YSpeedCurve)
        .Field("ZSpeedCurve", &HelicopterFlayObjective::ZSpeedCurve)
        .Method("TestFlay", &HelicopterFlayObjective::TestFlay);
}

}
