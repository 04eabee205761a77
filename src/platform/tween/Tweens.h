#pragma once
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Color.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

// Starts tweens of scene and interface objects. Each runs from the frame after it is made, eases
// with OutQuad unless told otherwise, and dies with the object it moves. Interface elements live
// in screen pixels, so Move takes them to a screen point.
class Tweens {
public:
    static TweenHandle Move(Transform& transform, const glm::vec3& to, float seconds);
    static TweenHandle LocalMove(Transform& transform, const glm::vec3& to, float seconds);
    static TweenHandle Scale(Transform& transform, const glm::vec3& to, float seconds);
    static TweenHandle Scale(Transform& transform, float to, float seconds) { return Scale(transform, glm::vec3(to), seconds); }
    // Shortest way round, in world or local space.
    static TweenHandle Rotate(Transform& transform, const glm::quat& to, float seconds);
    static TweenHandle LocalRotate(Transform& transform, const glm::quat& to, float seconds);
    // Turns by this many degrees about a local axis (whole turns included).
    static TweenHandle Spin(Transform& transform, const glm::vec3& axis, float degrees, float seconds);
    static TweenHandle AnchorMove(RectTransform& rect, const glm::vec2& to, float seconds);
    static TweenHandle Fade(Graphic& graphic, float to, float seconds);
    static TweenHandle Fade(CanvasGroup& group, float to, float seconds);
    static TweenHandle Tint(Graphic& graphic, const engine::Color& to, float seconds);
    static TweenHandle Fill(Image& image, float to, float seconds);
    // A plain number handed to apply every frame; link it to its owner with SetLink.
    static TweenHandle Value(float from, float to, float seconds, std::function<void(float)> apply);
    static SequenceHandle NewSequence();

    // Kills the tweens aimed at this object (see TweenSystem::Kill).
    static int Kill(const Object& target, bool complete = false);
};

}
