/*
 * Moves a content rectangle behind a window by dragging, inertia, spring-back or a scrollbar. Drag
 * handlers place the content straight from the pointer; LateUpdate then measures its speed, or,
 * once released, carries it on and brings it back inside. Limits are worked out in the window's
 * own units by OffsetToFit, and movement goes through MoveContentTo. LateUpdate compares the
 * position with the previous frame's and publishes a change to the scrollbar and listeners, with
 * publishing_ keeping the bar from answering back.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/Time.h"

namespace engine {
namespace {

// Resistance of an elastic scroll view dragged past its edge: the further, the harder.
float RubberDelta(float overStretch, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    // The result nears viewSize but never reaches it: 200 past the edge of a 110 window gives 55.
    // The sign follows overStretch.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

// Critically damped spring towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // The step reached or passed the target, so it lands there and stops instead of swinging back.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}

void ScrollRect::Start()
{
    if (Scrollbar* bar = HorizontalScrollbar.Get())
        bar->ValueChanged.Add(*this, [this](float value) {
            // The bar is only echoing a position this view has just sent; acting on it would stop
            // the movement.
            if (publishing_)
                return;
            StopMovement();
            SetHorizontalNormalizedPosition(value);
        });
    // Without this the first frame would take the content's starting offset for movement.
    if (RectTransform* content = Content.Get())
        previous_ = content->AnchoredPosition;
}

RectTransform* ScrollRect::ViewRect()
{
    if (RectTransform* view = Viewport.Get())
        return view;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds()
{
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view)
        return {};
    // Inverted infinite bounds let the first corner set both ends. All four corners are needed
    // because the content may be rotated relative to the window.
    Rect bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec2& corner : content->ScreenCorners()) {
        glm::vec2 local;
        if (!view->ScreenToLocal(corner, local))
            return {};
        bounds.Min = glm::min(bounds.Min, local);
        bounds.Max = glm::max(bounds.Max, local);
    }
    return bounds;
}

glm::vec2 ScrollRect::OffsetToFit(glm::vec2 delta)
{
    RectTransform* view = ViewRect();
    if (!view || MovementType == ScrollMovement::Unrestricted)
        return glm::vec2(0.0f);
    const Rect viewRect = view->LocalRect();
    Rect content = ContentBounds();
    // The delta is in the content's anchored units but is added to bounds in window units, so the
    // two need the same scale and direction.
    content.Min += delta;
    content.Max += delta;
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!Axis(axis))
            continue;
        // Content smaller than the window keeps its low edge at the window's.
        const float low = content.Min[axis];
        // With a window of 0..100 and content at -10..50, high counts as 90, so the offset is 10
        // and the content returns to 0..60.
        const float high = content.Size()[axis] < viewRect.Size()[axis] ? low + viewRect.Size()[axis] : content.Max[axis];
        if (low > viewRect.Min[axis])
            offset[axis] = viewRect.Min[axis] - low;
        else if (high < viewRect.Max[axis])
            offset[axis] = viewRect.Max[axis] - high;
    }
    return offset;
}

glm::vec2 ScrollRect::NormalizedPosition()
{
    RectTransform* view = ViewRect();
    if (!view || !Content)
        return glm::vec2(0.0f);
    const Rect viewRect = view->LocalRect();
    const Rect content = ContentBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - viewRect.Size()[axis];
        // Nothing to scroll, and dividing by hidden would fail or flip the sign, so the answer is
        // one end or the other.
        if (hidden <= 0.0f)
            result[axis] = viewRect.Min[axis] > content.Min[axis] ? 1.0f : 0.0f;
        else
            result[axis] = (viewRect.Min[axis] - content.Min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value)
{
    RectTransform* view = ViewRect();
    RectTransform* content = Content.Get();
    if (!view || !content)
        return;
    const Rect viewRect = view->LocalRect();
    const Rect bounds = ContentBounds();
    glm::vec2 anchored = content->AnchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - viewRect.Size()[axis];
        // The inverse of NormalizedPosition: with 200 hidden and a window starting at 0, a value
        // of 0.25 puts the content's low edge at -50. Values outside 0..1 are not limited here.
        const float wantedMin = viewRect.Min[axis] - value[axis] * hidden;
        anchored[axis] += wantedMin - bounds.Min[axis];
    }
    MoveContentTo(anchored);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, NormalizedPosition().y}); }

// Measured from the press, so the content stays under the finger through the drag threshold.
void ScrollRect::OnBeginDrag(const PointerEventData& data)
{
    RectTransform* view = ViewRect();
    // The conversion also stores the press point in pointerStart_. If it fails no drag begins, and
    // OnDrag and OnEndDrag then ignore the gesture.
    if (!Content || !view || !view->ScreenToLocal(data.PressPosition, pointerStart_))
        return;
    contentStart_ = Content->AnchoredPosition;
    dragging_ = true;
    StopMovement();
    DragBegan.Raise(data);
}

void ScrollRect::OnDrag(const PointerEventData& data)
{
    RectTransform* view = ViewRect();
    glm::vec2 pointer;
    if (!dragging_ || !Content || !view || !view->ScreenToLocal(data.Position, pointer))
        return;
    // Taken from the start of the drag, not the last event, so rounding and edge resistance do not
    // build up.
    glm::vec2 wanted = contentStart_ + (pointer - pointerStart_);
    for (int axis = 0; axis < 2; ++axis)
        if (!Axis(axis))
            wanted[axis] = Content->AnchoredPosition[axis];
    // OffsetToFit measures the content where it is now, so it needs the step from there, not the
    // wanted position itself.
    const glm::vec2 offset = OffsetToFit(wanted - Content->AnchoredPosition);
    wanted += offset;
    // The content has just been pinned to the edge; elastic movement gives part of the overshoot
    // back. An offset of -200 in a 110 window leaves it 55 past the edge.
    if (MovementType == ScrollMovement::Elastic) {
        const glm::vec2 viewSize = view->Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f)
                wanted[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    MoveContentTo(wanted);
}

void ScrollRect::OnEndDrag(const PointerEventData& data)
{
    if (!dragging_)
        return;
    dragging_ = false;
    DragEnded.Raise(data);
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = Content.Get();
    const float dt = Time::UnscaledDeltaTime();
    // The drag speed below divides by dt, so a frame without elapsed time is skipped.
    if (!content || dt <= 0.0f)
        return;
    // Picks up a Transform moved by other code before AnchoredPosition is read.
    content->Sync();
    const glm::vec2 offset = OffsetToFit(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || Velocity != glm::vec2(0.0f))) {
        glm::vec2 position = content->AnchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // The spring starts from the current Velocity, so a fling runs on past the edge before
            // it turns back.
            if (MovementType == ScrollMovement::Elastic && offset[axis] != 0.0f) {
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], Velocity[axis], Elasticity, dt);
            } else if (Inertia) {
                // DecelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.25, half is left after half a second.
                Velocity[axis] *= std::pow(DecelerationRate, dt);
                // Decay alone never reaches zero, so slow movement is cut off to let the view come
                // to rest.
                if (std::abs(Velocity[axis]) < 1.0f)
                    Velocity[axis] = 0.0f;
                position[axis] += Velocity[axis] * dt;
            } else {
                Velocity[axis] = 0.0f;
            }
        }
        // The new position is corrected before it is applied, so clamped content is not shown past
        // an edge.
        if (MovementType == ScrollMovement::Clamped)
            position += OffsetToFit(position - content->AnchoredPosition);
        MoveContentTo(position);
    }
    // Smooths the speed over several frames: at dt 0.02 the weight is 0.2, so a move of 10 from
    // rest gives 100, not 500. Holding still before release lets it fade, so there is no fling.
    if (dragging_ && Inertia)
        Velocity = glm::mix(Velocity, (content->AnchoredPosition - previous_) / dt, std::min(1.0f, dt * 10.0f));
    // Comparing positions catches movement from any source, including code that sets
    // AnchoredPosition directly.
    if (content->AnchoredPosition != previous_)
        Publish();
    // Read again after Publish, so a move made by a listener is not reported as a change in the
    // next frame.
    previous_ = content->AnchoredPosition;
}

void ScrollRect::MoveContentTo(glm::vec2 anchored)
{
    RectTransform* content = Content.Get();
    if (!content || anchored == content->AnchoredPosition)
        return;
    content->SetAnchoredPosition(anchored);
}

void ScrollRect::Publish()
{
    const glm::vec2 position = NormalizedPosition();
    if (Scrollbar* bar = HorizontalScrollbar.Get()) {
        // Raised only around SetValue, so changes made by the user on the bar still scroll the
        // content.
        publishing_ = true;
        bar->SetValue(position.x);
        publishing_ = false;
    }
    ValueChanged.Raise(position);
}

}
