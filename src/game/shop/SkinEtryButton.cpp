#include "game/shop/SkinEtryButton.h"

#include <algorithm>
#include <limits>

#include "game/persistence/GamePrefs.h"
#include "game/results/PulseScale.h"
#include "game/services/ClickInvoke.h"
#include "game/shop/PriceData.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

// How many of the skin ids from first to first + 8 have been unlocked at least once.
int UnlockedOfPage(int first)
{
    int count = 0;
    for (int id = first; id < first + 9; ++id)
        if (GamePrefs::GetCurentWatchedSkin(id) > 0)
            ++count;
    return count;
}

}

void SkinEtryButton::Awake()
{
    GamePrefs::OnCoinsRefresgEvent().Add(*this, [this](int coins) { UpdateAnimation(coins); });
}

void SkinEtryButton::Start()
{
    if (engine::Button* button = GetComponent<engine::Button>())
        button->OnClick.AddListener(*this, [this] { Clicked(); });
    UpdateAnimation(0);
}

void SkinEtryButton::Clicked()
{
    if (!SkinPrefab.Key.empty())
        engine::Assets().Instantiate(SkinPrefab);
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->ShopVisitEvent();
}

void SkinEtryButton::UpdateAnimation(int)
{
    active_ = EnoughMoney();
    if (anim)
        anim->SetBool("active", active_);
    if (Pulse)
        Pulse->SetEnabled(active_);
}

bool SkinEtryButton::EnoughMoney() const { return GamePrefs::GetCoins() >= GetMinPrice(); }

int SkinEtryButton::GetMinPrice() const
{
    const int common = CammonPrice ? CammonPrice->PriceAt(GetBaiedCammon()) : std::numeric_limits<int>::max();
    const int rare = Rare ? Rare->PriceAt(GetBaiedRare()) : std::numeric_limits<int>::max();
    return std::min(common, rare);
}

int SkinEtryButton::GetBaiedCammon() const { return UnlockedOfPage(0); }

int SkinEtryButton::GetBaiedRare() const { return UnlockedOfPage(100); }

void SkinEtryButton::Register(engine::Registry& registry)
{
    registry.Component<SkinEtryButton>("SkinEtryButton")
        .Field("SkinPrefab", &SkinEtryButton::SkinPrefab)
        .Field("anim", &SkinEtryButton::anim)
        .Field("Pulse", &SkinEtryButton::Pulse)
        .Field("CammonPrice", &SkinEtryButton::CammonPrice)
        .Field("Rare", &SkinEtryButton::Rare)
        .Method("Clicked", &SkinEtryButton::Clicked)
        .Method("UpdateAnimation", &SkinEtryButton::UpdateAnimation);
}

}
