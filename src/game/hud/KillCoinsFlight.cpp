/*
 * Launches a handful of coins from a world position towards the counter and keeps the balance
 * figure up to date. The figure is rewritten when the component is enabled, when the saved coins
 * change and when a coin lands; if no flight can be shown, Play rewrites it straight away.
 * ShowBalance recomputes the sum each time, so the flights carry no amounts of their own.
 */
#include "game/hud/KillCoinsFlight.h"

#include <string>

#include "game/Instance.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/CoinFlight.h"
#include "game/shooting/SceneCamera.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace game {

KillCoinsFlight* KillCoinsFlight::Instance() { return InstanceOf<KillCoinsFlight>(); }

void KillCoinsFlight::Awake()
{
    SetInstance(this);
    // The amount sent with the event is ignored, because the figure also includes the run's
    // earnings.
    GamePrefs::OnCoinsRefresgEvent().Add(*this, [this](int) { ShowBalance(); });
}

// The playing screen shows once the level's tallies have started afresh.
void KillCoinsFlight::OnEnable() { ShowBalance(); }

void KillCoinsFlight::Play(const glm::vec3& worldPosition)
{
    const engine::Camera* camera = SceneCamera();
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(worldPosition) : glm::vec3(0.0f);
    // A depth of zero or less means the point is not in front of the camera, where its projected x
    // and y would be misleading.
    if (!IsActiveAndEnabled() || !GoPosition || !camera || CoinObject.Key.empty() || screen.z <= 0.0f) {
        ShowBalance();
        return;
    }
    // Depth has done its job in the check above and is dropped, so the coins start at z = 0.
    const glm::vec3 from(screen.x, screen.y, 0.0f);
    const engine::Ref<KillCoinsFlight> self(this);
    // Each landing refreshes the figure, three times for three coins; repeats do no harm because
    // nothing is added up.
    for (int index = 0; index < Coins; ++index) {
        engine::GameObject* picture = engine::Assets().Instantiate(CoinObject, &GetTransform());
        // The same template would be used for the rest, so the loop stops; coins already launched
        // fly on.
        if (!picture)
            break;
        engine::Transform& coin = picture->GetTransform();
        coin.SetPosition(from);
        coin.SetLocalScale(glm::vec3(CoinScale));
        FlyCoin(*picture, coin, *GoPosition, [self] {
            if (self)
                self->ShowBalance();
        });
    }
}

void KillCoinsFlight::FlyFrom(const glm::vec3& worldPosition)
{
    if (KillCoinsFlight* flight = Instance())
        flight->Play(worldPosition);
}

void KillCoinsFlight::ShowBalance()
{
    // With 120 saved coins shown and 15 earned in this run, the text is "135".
    if (Balance)
        Balance->SetText(std::to_string(GamePrefs::GetShownCoins() + InGameMoneyHelper::CurentEarnedMoney()));
}

void KillCoinsFlight::Register(engine::Registry& registry)
{
    registry.Component<KillCoinsFlight>("KillCoinsFlight")
        .Field("GoPosition", &KillCoinsFlight::GoPosition)
        .Field("CoinObject", &KillCoinsFlight::CoinObject)
        .Field("Coins", &KillCoinsFlight::Coins)
        .Field("CoinScale", &KillCoinsFlight::CoinScale)
        .Field("Balance", &KillCoinsFlight::Balance)
        .Method("ShowBalance", &KillCoinsFlight::ShowBalance);
}

}
