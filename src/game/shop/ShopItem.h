#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Registry;
}

namespace game {

// One skin button of a shop grid: the skin's icon tinted by its locked state, a frame while it is
// the selected skin; a press on an unlocked item puts the skin on the syringe.
class ShopItem : public engine::Component {
public:
    int Id = 0;
    engine::Ref<engine::Image> TargetImg;
    engine::Ref<engine::GameObject> FrameSelection;
    bool IsLocked = true;
    // Raised with the item's id after every press.
    engine::Notification<int> WasClicked;
    engine::Color LockedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color UnlockedColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Units needed to unlock: 1 for coins or a random advert unlock, the adverts to watch otherwise.
    int SkinPrice = 1;
    bool IsSeted = false;

    void SetData(int id, const std::string& img);

    virtual void SetSecondData() {}
    virtual void SetLockedData();
    virtual void Clicked();
    virtual void SetSelected(bool select);
    virtual void RefreshSelection();
    virtual void CalculateLocked();
    virtual void Refresh();

    // Holds a skin and is unlocked.
    bool IsOwned() const { return IsSeted && !IsLocked; }

    static void Register(engine::Registry& registry);

protected:
    // Stores the skin as the selected one and dresses the syringe with it.
    void SelectForPlay();
};

}
