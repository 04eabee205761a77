/*
 * Shows one skin in the grid and handles its click. SetData binds the item to an id and picture;
 * Refresh then recomputes frame, lock and tint from the saved values, without changing them.
 */
#include "game/shop/ShopItem.h"

#include "game/persistence/GamePrefs.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Image.h"

namespace game {

void ShopItem::SetData(int id, const std::string& img)
{
    Id = id;
    if (TargetImg)
        TargetImg->Sprite = img;
    IsSeted = true;
    CalculateLocked();
    SetLockedData();
    SetSecondData();
}

void ShopItem::SetLockedData()
{
    if (TargetImg)
        TargetImg->Color = IsLocked ? LockedColor : UnlockedColor;
}

void ShopItem::Clicked()
{
    if (IsOwned())
        SelectForPlay();
    // Raised for locked items too, and after the selection is saved, so the grid's refresh already
    // sees the new skin.
    WasClicked.Raise(Id);
}

void ShopItem::SetSelected(bool select)
{
    if (FrameSelection)
        FrameSelection->SetActive(select);
}

// An item without data shows no frame, even if its Id equals the saved one.
void ShopItem::RefreshSelection() { SetSelected(GamePrefs::GetCurentSkin() == Id && IsSeted); }

// With a price of 3, a stored count of 2 is locked and 3 is not; a price of 0 needs nothing.
void ShopItem::CalculateLocked() { IsLocked = GamePrefs::GetCurentWatchedSkin(Id) < SkinPrice; }

void ShopItem::Refresh()
{
    RefreshSelection();
    // The tint depends on IsLocked, so the lock is worked out first.
    CalculateLocked();
    SetLockedData();
    SetSecondData();
}

void ShopItem::SelectForPlay()
{
    SyringeSkinSetter::Select(Id);
    GamePrefs::SetCurentSkin(Id);
}

void ShopItem::Register(engine::Registry& registry)
{
    registry.Component<ShopItem>("ShopItem")
        .Field("Id", &ShopItem::Id)
        .Field("TargetImg", &ShopItem::TargetImg)
        .Field("FrameSelection", &ShopItem::FrameSelection)
        .Field("IsLocked", &ShopItem::IsLocked)
        .Field("LockedColor", &ShopItem::LockedColor)
        .Field("UnlockedColor", &ShopItem::UnlockedColor)
        .Field("SkinPrice", &ShopItem::SkinPrice)
        .Method("Clicked", &ShopItem::Clicked)
        .Method("Refresh", &ShopItem::Refresh);
}

}
