/*
 * Jolts the camera by adding a fading offset to its local position. Shake() notes the resting
 * position and arms a countdown, LateUpdate() runs the countdown and writes the offset, and Rest()
 * puts the position back. A positive left_ marks a running shake, and rest_ is valid only during
 * that time.
 */
#include "game/route/CameraShake.h"

#include <cmath>

#include "game/Instance.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

CameraShake* CameraShake::Instance() { return InstanceOf<CameraShake>(); }

void CameraShake::Awake() { SetInstance(this); }

void CameraShake::Shake()
{
    if (Duration <= 0.0f || !IsActiveAndEnabled())
        return;
    // A restart in mid-shake keeps the old rest_, since the current position is displaced and
    // storing it would make the camera drift.
    if (!IsShaking())
        rest_ = GetTransform().LocalPosition();
    left_ = Duration;
}

void CameraShake::LateUpdate()
{
    if (!IsShaking())
        return;
    const float step = engine::Time::DeltaTime();
    if (step >= left_) {
        Rest();
        return;
    }
    left_ -= step;
    // Two unrelated sines per axis read as a jolt rather than a wobble; the strength fades to zero.
    const float t = Duration - left_;
    // With the default values and left_ at 0.05, the strength is 0.06 × 0.25 = 0.015.
    const float strength = Amplitude * (left_ / Duration);
    const float w = 2.0f * 3.14159265f * Frequency;
    const glm::vec3 offset(std::sin(w * t), std::sin(w * 1.37f * t + 1.1f), 0.5f * std::sin(w * 0.71f * t + 2.3f));
    GetTransform().SetLocalPosition(rest_ + strength * offset);
}

void CameraShake::OnDisable() { Rest(); }

void CameraShake::Rest()
{
    if (!IsShaking())
        return;
    left_ = 0.0f;
    GetTransform().SetLocalPosition(rest_);
}

void CameraShake::Register(engine::Registry& registry)
{
    registry.Component<CameraShake>("CameraShake")
        .Field("Amplitude", &CameraShake::Amplitude)
        .Field("Duration", &CameraShake::Duration)
        .Field("Frequency", &CameraShake::Frequency)
        .Method("Shake", &CameraShake::Shake);
}

}
