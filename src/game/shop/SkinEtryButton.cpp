#include "game/shop/SkinEtryButton.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "game/flow/GameManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/PulseScale.h"
#include "game/services/ClickInvoke.h"
#include "game/shop/PriceData.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AsyncLoader.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Button.h"

namespace game {

// The shop template read ahead: kept for the whole process, as the content database keeps a
// template it has read, so every later start screen finds it parsed.
struct SkinEtryButton::ShopReadAhead {
    engine::LoadHandle pending = 0;
    std::shared_ptr<engine::LoadedTemplate> loaded;
};

namespace {

// Long enough after the first playable frame for it to be on screen and for the start-up work
// that follows it (the sound device) to have its turn first.
constexpr float kReadAheadDelay = 0.5f;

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
    StartSequence(readShopAhead());
}

engine::Sequence SkinEtryButton::readShopAhead()
{
    ShopReadAhead& ahead = engine::Statics<ShopReadAhead>();
    if (SkinPrefab.Key.empty() || ahead.loaded || !engine::AsyncLoader::Exists())
        co_return;
    // Not while the game starts: the start screen idles once the game waits for the first tap.
    while (!GameManager::Instance() || !GameManager::Instance()->IsWaitingForTap())
        co_await engine::NextFrame();
    co_await engine::WaitRealSeconds(kReadAheadDelay);
    engine::AsyncLoader& loader = engine::AsyncLoader::Current();
    if (!ahead.pending)
        ahead.pending = loader.Load(SkinPrefab.Key);
    while (!loader.IsDone(ahead.pending))
        co_await engine::NextFrame();
    ahead.loaded = loader.Take(ahead.pending);
    ahead.pending = 0;
}

bool SkinEtryButton::IsShopReadAhead() const
{
    const ShopReadAhead& ahead = engine::Statics<ShopReadAhead>();
    return ahead.loaded && ahead.loaded->Key() == SkinPrefab.Key;
}

void SkinEtryButton::Clicked()
{
    if (IsShopReadAhead())
        engine::AsyncLoader::Current().Instantiate(*engine::Statics<ShopReadAhead>().loaded);
    else if (!SkinPrefab.Key.empty())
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
