/*
 * Lays out an element from its anchors and keeps that placement in step with its Transform. Sync
 * climbs to the top of the parent chain and settles each rectangle on the way back down, since a
 * child's size and anchor point depend on its parent's size. The measuring and hit-testing methods
 * sync first, so they work on the current layout. A root canvas takes its rectangle from the
 * screen instead.
 */
#include "platform/ui/RectTransform.h"

#include <glm/glm.hpp>

#include "platform/ui/Canvas.h"

namespace engine {

void RectTransform::Awake()
{
    if (Object().Layer() == 0)
        Object().SetLayer(kUiLayer);
    Sync();
}

RectTransform* RectTransform::ParentRect() const
{
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Sync()
{
    RectTransform* parent = ParentRect();
    if (parent)
        parent->Sync();
    SyncWithParent(parent);
}

void RectTransform::SyncWithParent(RectTransform* parent)
{
    // A nested canvas falls through and is laid out by its anchors.
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        FitToScreen(GetEngine().GetInput().Screen(), canvas->ScaleFactor());
        return;
    }
    // The parent's rectangle is measured from its pivot, as local positions are: 400 wide with
    // pivot 0.5 runs from -200 to 200. With no parent it is empty, and the size is just SizeDelta.
    const Rect parentRect = parent ? Rect{-parent->Pivot * parent->size_, (1.0f - parent->Pivot) * parent->size_} : Rect{};
    size_ = parentRect.Size() * (AnchorMax - AnchorMin) + SizeDelta;
    Apply(AnchorPointIn(parentRect));
}

glm::vec2 RectTransform::AnchorPointIn(const Rect& parentRect) const
{
    // With stretched anchors the pivot picks the point between them: anchors 0 and 1 with pivot
    // 0.25 give a quarter of the way across the parent.
    return parentRect.Min + parentRect.Size() * glm::mix(AnchorMin, AnchorMax, Pivot);
}

// Whoever changed last wins: the AnchoredPosition field (templates, code) or the Transform (tweens).
// With neither changed the anchored offset is kept, so the element follows its anchors.
void RectTransform::Apply(glm::vec2 anchorPoint)
{
    Transform& transform = GetTransform();
    const glm::vec3 local = transform.LocalPosition();
    const glm::vec2 localXY(local.x, local.y);
    // Only the Transform moved: with the anchor point at 10 and a tween putting the element at 30,
    // the offset becomes 20. Before the first sync there is nothing to compare with, so the field
    // wins.
    if (synced_ && AnchoredPosition == appliedAnchored_ && localXY != appliedLocal_)
        AnchoredPosition = localXY - anchorPoint;
    const glm::vec2 wanted = anchorPoint + AnchoredPosition;
    if (wanted != localXY)
        transform.SetLocalPosition({wanted, local.z});
    // Remembering both values lets the next call tell which side was changed.
    appliedLocal_ = wanted;
    appliedAnchored_ = AnchoredPosition;
    synced_ = true;
}

void RectTransform::FitToScreen(glm::vec2 screenSize, float scale)
{
    AnchorMin = AnchorMax = glm::vec2(0.0f);
    Pivot = glm::vec2(0.5f);
    // The size is in canvas units: 2160 by 3840 pixels at scale 2 make 1080 by 1920.
    size_ = SizeDelta = screenSize / scale;
    Transform& transform = GetTransform();
    const Transform* parent = transform.Parent();
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Dividing by the parent's scale leaves one canvas unit at exactly this many pixels, however
    // the parent is scaled.
    transform.SetLocalScale(glm::vec3(scale) / parentScale);
    transform.SetPosition({screenSize * 0.5f, 0.0f});
    // Read back after the world position is set, so the remembered values match and the next sync
    // sees no outside move.
    const glm::vec3 local = transform.LocalPosition();
    AnchoredPosition = appliedAnchored_ = appliedLocal_ = {local.x, local.y};
    synced_ = true;
}

Rect RectTransform::LocalRect()
{
    Sync();
    return {-Pivot * size_, (1.0f - Pivot) * size_};
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners()
{
    const Rect rect = LocalRect();
    const glm::mat4& world = GetTransform().LocalToWorld();
    const glm::vec2 local[4] = {rect.Min, {rect.Min.x, rect.Max.y}, rect.Max, {rect.Max.x, rect.Min.y}};
    std::array<glm::vec2, 4> corners;
    for (int i = 0; i < 4; ++i)
        corners[static_cast<std::size_t>(i)] = glm::vec2(world * glm::vec4(local[i], 0.0f, 1.0f));
    return corners;
}

Rect RectTransform::ScreenRect()
{
    const std::array<glm::vec2, 4> corners = ScreenCorners();
    // Starts from a real corner, so the bounds do not take in the origin by mistake.
    Rect bounds{corners[0], corners[0]};
    for (const glm::vec2& corner : corners) {
        bounds.Min = glm::min(bounds.Min, corner);
        bounds.Max = glm::max(bounds.Max, corner);
    }
    return bounds;
}

// The screen is looked at along +Z: a screen point is a ray, met where it crosses the element's plane.
bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local)
{
    Sync();
    const glm::mat4 toLocal = GetTransform().WorldToLocal();
    const glm::vec3 near = glm::vec3(toLocal * glm::vec4(screen, 0.0f, 1.0f));
    const glm::vec3 far = glm::vec3(toLocal * glm::vec4(screen, 1.0f, 1.0f));
    const glm::vec3 along = far - near;
    // The plane is seen edge on, so the ray has no single crossing; local is left untouched.
    if (glm::abs(along.z) < 1e-6f)
        return false;
    const glm::vec3 hit = near - along * (near.z / along.z);
    local = glm::vec2(hit);
    return true;
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local)
{
    Sync();
    return glm::vec2(GetTransform().LocalToWorld() * glm::vec4(local, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen)
{
    glm::vec2 local;
    return ScreenToLocal(screen, local) && LocalRect().Contains(local);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position)
{
    AnchoredPosition = position;
    Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    Sync();
    const int i = axis == 0 ? 0 : 1;
    // Size follows SizeDelta one for one under any anchors: stretched across 400 with a delta of
    // 20 the width is 420, and asking for 300 makes the delta -100.
    SizeDelta[i] += size - size_[i];
    Sync();
}

}
