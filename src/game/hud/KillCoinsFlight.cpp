#include "game/hud/KillCoinsFlight.h"

#include "game/Instance.h"
#include "game/results/CoinFlight.h"
#include "game/shooting/SceneCamera.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"

namespace game {

KillCoinsFlight* KillCoinsFlight::Instance() { return InstanceOf<KillCoinsFlight>(); }

void KillCoinsFlight::Awake() { SetInstance(this); }

void KillCoinsFlight::Play(const glm::vec3& worldPosition)
{
    const engine::Camera* camera = SceneCamera();
    if (!IsActiveAndEnabled() || !GoPosition || !camera || CoinObject.Key.empty())
        return;
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    if (screen.z <= 0.0f)
        return;
    const glm::vec3 from(screen.x, screen.y, 0.0f);
    for (int launched = 0; launched < Coins; ++launched) {
        engine::GameObject* picture = engine::Assets().Instantiate(CoinObject, &GetTransform());
        if (!picture)
            return;
        engine::Transform& coin = picture->GetTransform();
        coin.SetPosition(from);
        coin.SetLocalScale(glm::vec3(CoinScale));
        FlyCoin(*picture, coin, *GoPosition, nullptr);
    }
}

void KillCoinsFlight::Register(engine::Registry& registry)
{
    registry.Component<KillCoinsFlight>("KillCoinsFlight")
        .Field("GoPosition", &KillCoinsFlight::GoPosition)
        .Field("CoinObject", &KillCoinsFlight::CoinObject)
        .Field("Coins", &KillCoinsFlight::Coins)
        .Field("CoinScale", &KillCoinsFlight::CoinScale);
}

}
