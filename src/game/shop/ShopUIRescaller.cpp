/*
 * Resizes the shop panel once at start, and again whenever Set is called, so that its lower edge
 * sits at 12% of Rect's height.
 */
#include "game/shop/ShopUIRescaller.h"

#include "platform/reflect/Registry.h"
#include "platform/ui/RectTransform.h"

namespace game {

void ShopUIRescaller::Start() { Set(); }

void ShopUIRescaller::Set()
{
    if (!Rect || !RectPanel)
        return;
    engine::RectTransform& panel = *RectPanel;
    // The lower edge's inset from the anchors moves; the upper edge stays where it is.
    const float top = panel.AnchoredPosition.y + panel.SizeDelta.y * (1.0f - panel.Pivot.y);
    const float bottom = Rect->Size().y * 0.12f;
    // With a top of -50 and a Rect height of 1000, bottom is 120 and the size -170; at pivot 0.5
    // the position becomes 35, which puts the top back at -50.
    panel.SizeDelta.y = top - bottom;
    panel.SetAnchoredPosition({panel.AnchoredPosition.x, bottom + panel.SizeDelta.y * panel.Pivot.y});
}

void ShopUIRescaller::Register(engine::Registry& registry)
{
    registry.Component<ShopUIRescaller>("ShopUIRescaller")
        .Field("Rect", &ShopUIRescaller::Rect)
        .Field("RectPanel", &ShopUIRescaller::RectPanel)
        .Method("Set", &ShopUIRescaller::Set);
}

}
