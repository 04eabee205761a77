#pragma once
#include <array>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace engine {

// The layer interface elements live on.
inline constexpr int kUiLayer = 5;

// An axis-aligned rectangle; Min is the lower-left corner.
struct Rect {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    glm::vec2 Size() const { return Max - Min; }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(glm::vec2 point) const { return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y; }
    bool operator==(const Rect&) const = default;
};

// Rectangle layout of an interface element inside its parent's rectangle.
// Anchors are fractions of the parent's rectangle; with AnchorMin == AnchorMax the element keeps
// SizeDelta as its size, otherwise it stretches with the parent by SizeDelta more. AnchoredPosition
// is the pivot's offset from the anchor point. The object's Transform carries the same placement
// (local position relative to the parent's pivot, rotation, scale); moving the Transform (tweens,
// code placing an element at a screen point) is picked up as a new AnchoredPosition. Under a
// screen canvas world space is screen pixels, so Transform::Position() is the pivot's screen point.
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 AnchoredPosition{0.0f};
    glm::vec2 SizeDelta{100.0f};

    // Puts a fresh element on the interface layer (5) unless its template chose another.
    void Awake() override;

    // Brings the Transform and the anchors into agreement (parents first).
    void Sync();

    // The rectangle in the element's own units, origin at the pivot.
    Rect LocalRect();
    // The same rectangle as last laid out, without laying the parents out again: for a drawer whose
    // walk down the tree has just laid out every element.
    Rect LaidOutRect() const { return {-Pivot * size_, (1.0f - Pivot) * size_}; }
    glm::vec2 Size() { return LocalRect().Size(); }
    // Corners on screen (lower-left, upper-left, upper-right, lower-right), rotation and scale applied.
    std::array<glm::vec2, 4> ScreenCorners();
    // Screen-space bounds of the corners; what a renderer draws into and what pointers hit.
    Rect ScreenRect();
    // True when the screen point lies inside the (possibly rotated) rectangle.
    bool ContainsScreenPoint(glm::vec2 screen);

    // Screen pixels to the element's own units (origin at the pivot) and back.
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local);
    glm::vec2 LocalToScreen(glm::vec2 local);

    void SetAnchoredPosition(glm::vec2 position);
    // Resizes along one axis (0 = x, 1 = y) to this size whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The nearest RectTransform on a parent object, if any.
    RectTransform* ParentRect() const;

    // Layout step of one element once its parent is in order (the interface system walks the tree).
    void SyncWithParent(RectTransform* parent);
    // Makes this the rectangle of a screen canvas: the whole screen at this scale.
    void FitToScreen(glm::vec2 screenSize, float scale);

private:
    glm::vec2 AnchorPointIn(const Rect& parentRect) const;
    void Apply(glm::vec2 anchorPoint);

    glm::vec2 size_{100.0f};
    glm::vec2 appliedLocal_{0.0f};
    glm::vec2 appliedAnchored_{0.0f};
    bool synced_ = false;
};

}
