/*
 * Plays a shop visit as a state machine that Step advances once a frame. A queued gesture comes
 * first, one entry a frame, and the phase logic runs only when the queue is empty, so a decision
 * is never taken in the middle of a tap or flick. Buying and Turning alternate over the first two
 * pages, then Epic and Closing follow. The waits are measured from the time stamped by Enter, or
 * by a tap that stays in its phase. Close leaves the report in line_ for TakeLine.
 */
#include "game/qa/AutoplayShopper.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/persistence/GamePrefs.h"
#include "game/services/SdkFront.h"
#include "game/shop/ButonNoMoneySwither.h"
#include "game/shop/ScroolHelper.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopGridConfig.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopPagesData.h"
#include "game/shop/ShopPageDataCammon.h"
#include "game/shop/SkinEtryButton.h"
#include "game/shop/UnlockRandomAnim.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

constexpr double kShopLookSeconds = 1.0;
constexpr int kShopFinger = 0;
constexpr int kShopTapFrames = 3;
constexpr int kLastPage = 2;

glm::vec2 CentreOf(const engine::Transform* object)
{
    engine::RectTransform* rect = object ? object->Owner().GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->ScreenRect().Center() : glm::vec2(0.0f);
}

// The skins the player owns on the shop's three pages.
std::vector<int> OwnedIds(const ShopController& shop)
{
    std::vector<int> ids;
    for (const engine::Ref<ShopPagesData>& page : {shop.PageCommon, shop.PageRare, shop.PageEpic})
        if (page && page->GridData)
            for (const engine::Ref<ShopItem>& item : page->GridData->Items)
                if (item && item->IsOwned())
                    ids.push_back(item->Id);
    return ids;
}

}

// The report in line_ is left alone, so the last visit's line can still be taken after a reset.
void AutoplayShopper::Reset()
{
    phase_ = Phase::Opening;
    page_ = 0;
    spent_ = adverts_ = 0;
    owned_.clear();
    gesture_.clear();
}

std::optional<std::string> AutoplayShopper::TakeLine()
{
    std::optional<std::string> taken;
    // The swap empties line_, so each report is handed out once.
    taken.swap(line_);
    return taken;
}

bool AutoplayShopper::Step(engine::Engine& engine, double now)
{
    if (Gesturing(engine))
        return false;
    ShopController* shop = engine.FindComponent<ShopController>();
    // The phases after Looking dereference the shop, so losing it there ends the visit. Opening
    // and Looking cope with a null shop.
    const bool inShop = phase_ != Phase::Opening && phase_ != Phase::Looking && phase_ != Phase::Done;
    if (inShop && !shop) {
        phase_ = Phase::Done;
        return true;
    }
    switch (phase_) {
    case Phase::Opening: {
        SkinEtryButton* entry = engine.FindComponent<SkinEtryButton>();
        if (!entry) {
            phase_ = Phase::Done;
            return true;
        }
        // Read before the tap is even queued, so the reported balance comes ahead of every
        // purchase.
        coinsBefore_ = GamePrefs::GetCoins();
        openedAt_ = now;
        Tap(&entry->GetTransform());
        Enter(Phase::Looking, now);
        return false;
    }
    case Phase::Looking:
        if (shop && now - phaseSeconds_ >= kShopLookSeconds) {
            // Taken before the first purchase, as Close subtracts this list from the final one.
            owned_ = OwnedIds(*shop);
            Enter(Phase::Buying, now);
        }
        return false;
    case Phase::Buying: Buy(*shop, now); return false;
    case Phase::Turning:
        // Buy has already advanced page_: 1 goes back to Buying for the rare page, 2 goes on to
        // Epic.
        if (shop->Scroller && !shop->Scroller->IsMoving() && now - phaseSeconds_ >= kShopLookSeconds)
            Enter(page_ == kLastPage ? Phase::Epic : Phase::Buying, now);
        return false;
    case Phase::Epic: WatchEpic(*shop, now); return false;
    case Phase::Closing: Close(*shop, now); return false;
    case Phase::Done: return true;
    }
    return true;
}

void AutoplayShopper::Buy(ShopController& shop, double now)
{
    // page_ is 0 or 1 here, because Turning sends page 2 to Epic.
    auto* page = dynamic_cast<ShopPageDataCammon*>(page_ == 0 ? shop.PageCommon.Get() : shop.PageRare.Get());
    if (!page || page->IsBusy() || now - phaseSeconds_ < kShopLookSeconds)
        return;
    // The price button's active state stands for the balance check; coins are not compared with
    // the cost here.
    const bool affordable = page->ButonMoney && page->ButonMoney->NormalButton && page->ButonMoney->NormalButton->ActiveSelf();
    if (affordable && page->GridData && !page->GridData->GetAviableToUnlock().empty()) {
        // Counted when the tap is queued, not when the purchase goes through. Restarting the clock
        // without leaving the phase lets the same page sell again after the wait, until nothing is
        // affordable or left to unlock.
        spent_ += page->ButonMoney->MoneyCost;
        Tap(&page->ButonMoney->GetTransform());
        phaseSeconds_ = now;
        return;
    }
    ++page_;
    Flick(shop);
    Enter(Phase::Turning, now);
}

void AutoplayShopper::WatchEpic(ShopController& shop, double now)
{
    if (now - phaseSeconds_ < kShopLookSeconds)
        return;
    ShopPagesData* epic = shop.PageEpic.Get();
    const std::vector<ShopItem*> locked = epic && epic->GridData ? epic->GridData->GetAviableToUnlock() : std::vector<ShopItem*>{};
    // adverts_ counts taps on a locked skin and caps them at one. The next pass after the wait
    // finds it at 1 and moves on to Closing.
    if (adverts_ == 0 && !locked.empty() && SdkFront::IsRewardedReady()) {
        ++adverts_;
        Tap(&locked.front()->GetTransform());
        phaseSeconds_ = now;
        return;
    }
    Enter(Phase::Closing, now);
}

void AutoplayShopper::Close(ShopController& shop, double now)
{
    if (now - phaseSeconds_ < kShopLookSeconds)
        return;
    nlohmann::json won = nlohmann::json::array();
    // With skins 1 and 4 owned at the start and 1, 4 and 7 now, only 7 is reported as unlocked.
    for (int id : OwnedIds(shop))
        if (std::find(owned_.begin(), owned_.end(), id) == owned_.end())
            won.push_back(id);
    line_ = nlohmann::json({{"event", "shop"},
                            {"level", GamePrefs::GetCurrentLevel() + 1},
                            {"opened_at_seconds", openedAt_},
                            {"coins_before", coinsBefore_},
                            {"spent", spent_},
                            {"coins_after", GamePrefs::GetCoins()},
                            {"unlocked", won},
                            {"epic_adverts", adverts_},
                            {"epic_watched", GamePrefs::GetCurentWatchedSkin(1000)},
                            {"skin", GamePrefs::GetCurentSkin()}})
                .dump();
    // The phase becomes Done at once, yet the tap is still played, because Step empties the
    // gesture queue before it looks at the phase.
    Tap(shop.GetTransform().Find("Header/Back"));
    phase_ = Phase::Done;
}

bool AutoplayShopper::Gesturing(engine::Engine& engine)
{
    if (gesture_.empty())
        return false;
    engine::Input& input = engine.GetInput();
    // Copied out, since the erase below would invalidate a reference to the front entry. A tap's
    // four entries play as press, move, move and release.
    const std::optional<glm::vec2> next = gesture_.front();
    gesture_.erase(gesture_.begin());
    if (!next) {
        input.ReleaseFinger(kShopFinger);
        pressed_ = false;
    } else if (pressed_) {
        input.MoveFinger(kShopFinger, *next);
    } else {
        input.PressFinger(kShopFinger, *next);
        pressed_ = true;
    }
    return true;
}

void AutoplayShopper::Tap(const engine::Transform* object)
{
    if (!object)
        return;
    const glm::vec2 at = CentreOf(object);
    gesture_.assign(kShopTapFrames, at);
    gesture_.push_back(std::nullopt);
}

// A quick stroke to the left, lifted while still moving: the scroller reads it as a flick.
void AutoplayShopper::Flick(const ShopController& shop)
{
    const glm::vec2 start = CentreOf(shop.Scroller ? &shop.Scroller->GetTransform() : nullptr);
    // On a screen 1000 wide the step is 60, so the finger goes 0, 60, 120, 180 and 240 left of the
    // start and lifts on the sixth frame without a pause.
    const float step = engine::Input::ScreenSize().x * 0.06f;
    gesture_.clear();
    for (int i = 0; i < 5; ++i)
        gesture_.push_back(start - glm::vec2(step * static_cast<float>(i), 0.0f));
    gesture_.push_back(std::nullopt);
}

void AutoplayShopper::Enter(Phase phase, double now)
{
    phase_ = phase;
    phaseSeconds_ = now;
}

}
