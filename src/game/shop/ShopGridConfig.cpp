/*
 * Pairs skin records with grid items by position, gives each its id and listens for clicks. Set
 * does the pairing; later refreshes only make the items read the saved state again. The locked
 * list comes from the items' own flags, so it is as fresh as their last refresh.
 */
#include "game/shop/ShopGridConfig.h"

#include <algorithm>

#include "game/shooting/SyringaSkinData.h"
#include "game/shop/ShopItem.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"

namespace game {

void ShopGridConfig::Set()
{
    const int shown = GetAviableItemsCount();
    // With 12 records and 9 items, 9 are shown and the warning reports 3.
    if (shown < static_cast<int>(Syrings.size()))
        engine::Log::Warning("ShopGridConfig: " + std::to_string(Syrings.size() - shown) + " skins have no item in the grid of " +
                             Object().Name());
    for (int i = 0; i < shown; ++i) {
        ShopItem* item = Items[static_cast<std::size_t>(i)].Get();
        const SyringaSkinData* record = Syrings[static_cast<std::size_t>(i)].Get();
        if (!item || !record)
            continue;
        // Other records leave the item's own SkinPrice in place.
        if (record->IsAdPrice)
            item->SkinPrice = record->Price;
        // Price and colours go in before SetData, which works out the lock and tints the picture
        // at once.
        item->LockedColor = LockedColor;
        item->UnlockedColor = UnlockedColor;
        // The id must match SkinById: on the rare page, item 4 gets 104, which decodes to
        // RareSkins[4].
        item->SetData(i + StartIndexing, record->sprite);
        // Set may run again, and a second subscription would handle each click twice.
        if (!wired_)
            item->WasClicked.Add(*this, [this](int id) { ClickedButton(id); });
    }
    wired_ = true;
    RefreshOll();
}

void ShopGridConfig::RefreshOll()
{
    for (const engine::Ref<ShopItem>& item : Items)
        if (item)
            item->Refresh();
}

// All items refresh, not just the clicked one, so the frame also leaves the previous selection.
void ShopGridConfig::ClickedButton(int) { RefreshOll(); }

int ShopGridConfig::GetAviableItemsCount() const { return static_cast<int>(std::min(Syrings.size(), Items.size())); }

int ShopGridConfig::GetLockedSirings()
{
    // IsLocked is a stored flag, so it is recomputed before counting.
    RefreshOll();
    return static_cast<int>(GetAviableToUnlock().size());
}

std::vector<ShopItem*> ShopGridConfig::GetAviableToUnlock() const
{
    std::vector<ShopItem*> locked;
    // Items that never received a record are skipped, whatever their lock flag says.
    for (const engine::Ref<ShopItem>& item : Items)
        if (item && item->IsSeted && item->IsLocked)
            locked.push_back(item.Get());
    return locked;
}

void ShopGridConfig::Register(engine::Registry& registry)
{
    registry.Component<ShopGridConfig>("ShopGridConfig")
        .Field("Items", &ShopGridConfig::Items)
        .Field("Syrings", &ShopGridConfig::Syrings)
        .Field("StartIndexing", &ShopGridConfig::StartIndexing)
        .Field("LockedColor", &ShopGridConfig::LockedColor)
        .Field("UnlockedColor", &ShopGridConfig::UnlockedColor)
        .Method("Set", &ShopGridConfig::Set)
        .Method("RefreshOll", &ShopGridConfig::RefreshOll)
        .Method("ClickedButton", &ShopGridConfig::ClickedButton);
}

}
