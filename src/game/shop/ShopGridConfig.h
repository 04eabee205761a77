#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class ShopItem;
class SyringaSkinData;

// A shop page's grid: hands each item its skin record and id, and counts what is locked.
// Records beyond the last item have no button: they are left out of every count, so a grid
// shorter than its page never prices or unlocks a skin the player cannot see.
class ShopGridConfig : public engine::Component {
public:
    std::vector<engine::Ref<ShopItem>> Items;
    std::vector<engine::Ref<SyringaSkinData>> Syrings;
    // Skin id of the first item: 0 common, 100 rare, 1000 epic.
    int StartIndexing = 0;
    engine::Color LockedColor{0.25f, 0.25f, 0.3f, 0.9f};
    engine::Color UnlockedColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Set();
    void RefreshOll();
    void ClickedButton(int id);
    // The records that have an item to show them.
    int GetAviableItemsCount() const;
    int GetLockedSirings();
    std::vector<ShopItem*> GetAviableToUnlock() const;

    static void Register(engine::Registry& registry);

private:
    bool wired_ = false;
};

}
