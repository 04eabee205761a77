#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace engine {

// How far content may be dragged past the viewport's edges.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// A scroll view: dragging moves Content (a child of the viewport) inside Viewport, it keeps
// gliding with its velocity after release, and springs back inside the edges. The normalised
// position is 0 with the content's left (bottom) edge at the viewport's, 1 at the other end.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> Content;
    // The visible window; this element's own rectangle when not set.
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = false;
    ScrollMovement MovementType = ScrollMovement::Elastic;
    // Seconds the spring takes to bring the content back inside.
    float Elasticity = 0.1f;
    bool Inertia = true;
    // Share of the velocity left after one second of gliding.
    float DecelerationRate = 0.135f;
    Ref<Scrollbar> HorizontalScrollbar;
    // Canvas units per second.
    glm::vec2 Velocity{0.0f};

    // Raised with the normalised position whenever the content moved.
    Notification<glm::vec2> ValueChanged;
    Notification<const PointerEventData&> DragBegan;
    Notification<const PointerEventData&> DragEnded;

    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    bool IsDragging() const { return dragging_; }
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    void StopMovement() { Velocity = glm::vec2(0.0f); }

private:
    RectTransform* ViewRect();
    // Content bounds in the viewport's units.
    Rect ContentBounds();
    // How far the content, moved by delta, would have to move back to sit inside the viewport.
    glm::vec2 OffsetToFit(glm::vec2 delta);
    bool Axis(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    void MoveContentTo(glm::vec2 anchored);
    void Publish();

    bool dragging_ = false;
    bool publishing_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previous_{0.0f};
};

}
