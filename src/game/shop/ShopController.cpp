/*
 * Fills the three page grids from the catalogue and keeps one current page active. Start
 * subscribes to the scroller, fills the grids and then enables the common page. Later changes
 * arrive through ClickedPage, from the scroller or from a direct call, and end in EnablePage,
 * which owns the switch.
 */
#include "game/shop/ShopController.h"

#include "game/shooting/SyringeSkinData.h"
#include "game/shop/ScroolHelper.h"
#include "game/shop/ShopGridConfig.h"
#include "game/shop/ShopPagesData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void ShopController::Start()
{
    if (Scroller)
        Scroller->PageChanged.Add(*this, [this](int page) { ClickedPage(page); });
    SetDataInPages();
    EnablePage(PageCommon.Get());
}

void ShopController::SetDataInPages()
{
    if (!Skins)
        return;
    const std::pair<ShopPagesData*, const std::vector<engine::Ref<SyringaSkinData>>*> pages[] = {
        {PageCommon.Get(), &Skins->CamonSkins}, {PageRare.Get(), &Skins->RareSkins}, {PageEpic.Get(), &Skins->EpicSkins}};
    for (const auto& [page, records] : pages)
        if (page && page->GridData) {
            // Copies the list of references, so changing a grid's list leaves the catalogue's own
            // list alone. It must precede Set, which pairs these records with the items.
            page->GridData->Syrings = *records;
            page->GridData->Set();
        }
}

void ShopController::ClickedPage(int id)
{
    const engine::Ref<ShopPagesData> pages[] = {PageCommon, PageRare, PageEpic};
    if (id >= 0 && id < 3)
        EnablePage(pages[id].Get());
}

// Destroys the object this component sits on, not just the current page.
void ShopController::ClickedBack() { GetEngine().Destroy(Object()); }

void ShopController::EnablePage(ShopPagesData* page)
{
    // Choosing the current page again must not switch it off and on.
    if (!page || page == CurentPage_.Get())
        return;
    if (ShopPagesData* current = CurentPage_.Get())
        current->SetActive(false);
    page->SetActive(true);
    CurentPage_ = page;
}

void ShopController::Register(engine::Registry& registry)
{
    registry.Component<ShopController>("ShopController")
        .Field("PageCommon", &ShopController::PageCommon)
        .Field("PageRare", &ShopController::PageRare)
        .Field("PageEpic", &ShopController::PageEpic)
        .Field("Skins", &ShopController::Skins)
        .Field("Scroller", &ShopController::Scroller)
        .Method("SetDataInPages", &ShopController::SetDataInPages)
        .Method("ClickedPage", &ShopController::ClickedPage)
        .Method("ClickedBack", &ShopController::ClickedBack);
}

}
