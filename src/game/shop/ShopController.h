#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class ScroolHelper;
class ShopPagesData;
class SyringeSkinData;

// The shop screen: gives each page's grid its skins from the catalogue, shows one page at a time
// and closes the screen.
class ShopController : public engine::Component {
public:
    engine::Ref<ShopPagesData> PageCommon;
    engine::Ref<ShopPagesData> PageRare;
    engine::Ref<ShopPagesData> PageEpic;
    engine::Ref<SyringeSkinData> Skins;
    // The scroll view the pages sit in, side by side; its page changes switch the page. Optional.
    engine::Ref<ScroolHelper> Scroller;

    void Start() override;

    void SetDataInPages();
    // 0 common, 1 rare, 2 epic; any other value does nothing.
    void ClickedPage(int id);
    void ClickedBack();
    void EnablePage(ShopPagesData* page);
    ShopPagesData* CurentPage() const { return CurentPage_.Get(); }

    static void Register(engine::Registry& registry);

private:
    engine::Ref<ShopPagesData> CurentPage_;
};

}
