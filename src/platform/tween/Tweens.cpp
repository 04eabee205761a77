/*
 * Builds the ready-made tweens and hands them to the TweenSystem. Most go through Start, which
 * pairs a getter, a setter and a blend function with the token of the object being changed; the
 * getter runs at the first render and the setter at every one. The lambdas hold plain references
 * to their objects, so that token is what stops them from being called after the object is
 * removed. Spin and Value build their ValueTween directly because their progress isn't a blend
 * towards a fixed end read this way.
 */
#include "platform/tween/Tweens.h"

#include <glm/gtx/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// A tween between a start read from the target when it first runs and a fixed end.
template <class V, class Get, class Set, class Blend>
TweenHandle Start(const Object& target, float seconds, V to, Get get, Set set, Blend blend)
{
    // Shared because the two lambdas are stored separately: the first writes the start value and
    // the second reads it.
    auto from = std::make_shared<V>();
    auto tween = std::make_shared<ValueTween>(
        seconds, [from, get] { *from = get(); },
        [from, to, set, blend](float t) { set(blend(*from, to, t)); }, target.Token());
    // The system keeps its own handle, so the caller may drop the returned one. Earlier tweens of
    // the same target are not stopped; when two write the same property, the one added later
    // writes last in a frame.
    TweenSystem::Current().Add(tween);
    return tween;
}

// t is not clamped, so back and elastic eases can overshoot: from 10 to 20 with t at 1.1 gives 21.
template <class V>
V Lerp(const V& from, const V& to, float t) { return from + (to - from) * t; }

}

TweenHandle Tweens::Move(Transform& transform, const glm::vec3& to, float seconds)
{
    return Start(transform.Owner(), seconds, to, [&transform] { return transform.Position(); },
                 [&transform](const glm::vec3& v) { transform.SetPosition(v); }, Lerp<glm::vec3>);
}

TweenHandle Tweens::LocalMove(Transform& transform, const glm::vec3& to, float seconds)
{
    return Start(transform.Owner(), seconds, to, [&transform] { return transform.LocalPosition(); },
                 [&transform](const glm::vec3& v) { transform.SetLocalPosition(v); }, Lerp<glm::vec3>);
}

TweenHandle Tweens::Scale(Transform& transform, const glm::vec3& to, float seconds)
{
    return Start(transform.Owner(), seconds, to, [&transform] { return transform.LocalScale(); },
                 [&transform](const glm::vec3& v) { transform.SetLocalScale(v); }, Lerp<glm::vec3>);
}

TweenHandle Tweens::Rotate(Transform& transform, const glm::quat& to, float seconds)
{
    // slerp expects unit quaternions, so the end is normalized once here.
    return Start(transform.Owner(), seconds, glm::normalize(to), [&transform] { return transform.Rotation(); },
                 [&transform](const glm::quat& q) { transform.SetRotation(q); },
                 [](const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); });
}

TweenHandle Tweens::LocalRotate(Transform& transform, const glm::quat& to, float seconds)
{
    return Start(transform.Owner(), seconds, glm::normalize(to), [&transform] { return transform.LocalRotation(); },
                 [&transform](const glm::quat& q) { transform.SetLocalRotation(q); },
                 [](const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); });
}

TweenHandle Tweens::Spin(Transform& transform, const glm::vec3& axis, float degrees, float seconds)
{
    // Normalizing a zero vector would divide by zero, so a zero axis falls back to z.
    const glm::vec3 unit = glm::length(axis) > 0.0f ? glm::normalize(axis) : glm::vec3(0, 0, 1);
    auto from = std::make_shared<glm::quat>();
    // Scales the angle instead of blending two rotations: 720 degrees at t 0.5 is one full turn,
    // while a slerp to the end rotation would see no difference to cover. Multiplying on the right
    // makes the axis local.
    auto tween = std::make_shared<ValueTween>(
        seconds, [from, &transform] { *from = transform.LocalRotation(); },
        [from, &transform, unit, degrees](float t) { transform.SetLocalRotation(*from * glm::angleAxis(glm::radians(degrees * t), unit)); },
        transform.Owner().Token());
    TweenSystem::Current().Add(tween);
    return tween;
}

TweenHandle Tweens::AnchorMove(RectTransform& rect, const glm::vec2& to, float seconds)
{
    // Sync comes before the read, so the start is the anchored position it leaves behind.
    return Start(rect.Object(), seconds, to, [&rect] { rect.Sync(); return rect.AnchoredPosition; },
                 [&rect](const glm::vec2& v) { rect.SetAnchoredPosition(v); }, Lerp<glm::vec2>);
}

TweenHandle Tweens::Fade(Graphic& graphic, float to, float seconds)
{
    // Aimed at the graphic itself, as Tint is, so killing by that graphic stops both.
    return Start(graphic, seconds, to, [&graphic] { return graphic.Alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); },
                 Lerp<float>);
}

TweenHandle Tweens::Fade(CanvasGroup& group, float to, float seconds)
{
    return Start(group, seconds, to, [&group] { return group.Alpha; }, [&group](float a) { group.Alpha = a; }, Lerp<float>);
}

TweenHandle Tweens::Tint(Graphic& graphic, const engine::Color& to, float seconds)
{
    return Start(graphic, seconds, to, [&graphic] { return graphic.Color; }, [&graphic](const engine::Color& c) { graphic.Color = c; },
                 [](const engine::Color& a, const engine::Color& b, float t) { return Color::Lerp(a, b, t); });
}

TweenHandle Tweens::Fill(Image& image, float to, float seconds)
{
    return Start(image, seconds, to, [&image] { return image.FillAmount; }, [&image](float f) { image.FillAmount = f; },
                 Lerp<float>);
}

TweenHandle Tweens::Value(float from, float to, float seconds, std::function<void(float)> apply)
{
    // There is no start to capture, and the null target counts as alive. Without SetLink this runs
    // until it ends, is killed or the scene unloads.
    auto tween = std::make_shared<ValueTween>(
        seconds, nullptr, [from, to, apply = std::move(apply)](float t) { apply(from + (to - from) * t); }, nullptr);
    TweenSystem::Current().Add(tween);
    return tween;
}

SequenceHandle Tweens::NewSequence()
{
    auto sequence = std::make_shared<TweenSequence>();
    // Registered while still empty. It is not advanced in the frame it is made, which leaves the
    // rest of that frame to add steps; with none, it would complete at its first advance.
    TweenSystem::Current().Add(sequence);
    return sequence;
}

int Tweens::Kill(const Object& target, bool complete) { return TweenSystem::Current().Kill(target, complete); }

}
