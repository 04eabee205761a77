/*
 * Turns a dart's first enemy hit into a saucer attack: the hit handler makes the saucer from its
 * template, hands it the enemy and starts its flight.
 */
#include "game/powerups/UfoBullet.h"

#include "game/enemies/Enemy.h"
#include "game/powerups/UfoFlay.h"
#include "game/shooting/Bulet.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void UfoBullet::Awake()
{
    curentBullet_ = GetComponent<Bulet>();
    if (curentBullet_)
        curentBullet_->OnEnemyHited.Add(*this, [this](Enemy& enemy) { IsInsideEnemy(enemy); });
}

void UfoBullet::IsInsideEnemy(Enemy& enemy)
{
    if (isEnabled_)
        return;
    // Set before the saucer is made, so a hit that yields none still uses up the dart's one call.
    isEnabled_ = true;
    engine::GameObject* copy = UfoPrefab.Key.empty() ? nullptr : engine::Assets().Instantiate(UfoPrefab);
    UfoFlay* ufo = copy ? copy->GetComponent<UfoFlay>() : nullptr;
    if (!ufo)
        return;
    ufo->AtackingEnemy = &enemy;
    // Must come before GoAndAtack, whose flight starts from wherever the saucer stands.
    ufo->SetAtStartPosition();
    ufo->GoAndAtack();
}

void UfoBullet::Register(engine::Registry& registry)
{
    registry.Component<UfoBullet>("UfoBullet").Field("UfoPrefab", &UfoBullet::UfoPrefab);
}

}
