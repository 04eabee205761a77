/*
 * Ties a dart's own events to two delayed calls of Babum, which the derived darts implement.
 * Neither call cancels the other.
 */
#include "game/powerups/FusedPowerUp.h"

#include "game/shooting/Bulet.h"
#include "platform/reflect/Registry.h"

namespace game {

void FusedPowerUp::Awake()
{
    curentBullet_ = GetComponent<Bulet>();
    // Without a Bulet on the same object no event lights a fuse.
    if (!curentBullet_)
        return;
    curentBullet_->FliesOnWhenMissed = true;
    curentBullet_->OnFlay.AddListener(*this, [this] { EnableFlayTimer(BabumTimeNotEntered); });
    // With the default times, a dart that injects 2 seconds after the throw goes off at 3 seconds,
    // and the long fuse still calls Babum at 10. Each override must therefore check Exploded
    // first.
    curentBullet_->OnInject.AddListener(*this, [this] { EnableFlayTimer(BabumTimeEntered); });
}

void FusedPowerUp::Register(engine::Registry& registry)
{
    registry.Component<FusedPowerUp>("FusedPowerUp")
        .Field("DamageDeal", &FusedPowerUp::DamageDeal)
        .Field("AddingForce", &FusedPowerUp::addingForce_)
        .Field("Radius", &FusedPowerUp::Radius)
        .Field("Exploded", &FusedPowerUp::Exploded)
        .Field("BabumTimeEntered", &FusedPowerUp::BabumTimeEntered)
        .Field("BabumTimeNotEntered", &FusedPowerUp::BabumTimeNotEntered)
        .Method("Babum", &FusedPowerUp::Babum)
        .Method("EnableFlayTimer", &FusedPowerUp::EnableFlayTimer);
}

}
