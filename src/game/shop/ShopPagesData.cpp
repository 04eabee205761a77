/*
 * Switches a shop page in or out of view, together with its buttons, grid and tab. Derived pages
 * hook in through RefreshPage, which runs only when the page is being shown.
 */
#include "game/shop/ShopPagesData.h"

#include "game/shop/ButtonSelection.h"
#include "game/shop/ShopGridConfig.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void ShopPagesData::SetActive(bool active)
{
    if (active)
        RefreshPage();
    if (Button)
        Button->SetActive(active);
    if (Grid && HideGridWhenInactive)
        Grid->SetActive(active);
    if (PageButton)
        PageButton->SetSelected(active);
    // Done in both directions, and last, so the grid's items are also brought up to date when the
    // page is left.
    if (GridData)
        GridData->RefreshOll();
}

void ShopPagesData::Register(engine::Registry& registry)
{
    registry.Component<ShopPagesData>("ShopPagesData")
        .Field("Button", &ShopPagesData::Button)
        .Field("Grid", &ShopPagesData::Grid)
        .Field("GridData", &ShopPagesData::GridData)
        .Field("PageButton", &ShopPagesData::PageButton)
        .Field("HideGridWhenInactive", &ShopPagesData::HideGridWhenInactive)
        .Method("SetActive", &ShopPagesData::SetActive)
        .Method("RefreshPage", &ShopPagesData::RefreshPage);
}

}
