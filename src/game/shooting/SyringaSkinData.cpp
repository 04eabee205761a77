/*
 * Exposes the skin record's fields to the registry by name, along with the shooting-mode enum that
 * one of them uses.
 */
#include "game/shooting/SyringaSkinData.h"

#include "platform/reflect/Registry.h"

namespace game {

void SyringaSkinData::Register(engine::Registry& registry)
{
    // Names follow the enumerators' order, 0 to 2; a new mode belongs at the same place in both.
    registry.Enum<ShootingType>({"Simple", "Headshoot", "MachineGun"});
    registry.Asset<SyringaSkinData>("SyringaSkinData")
        .Field("sprite", &SyringaSkinData::sprite)
        .Field("Prefab", &SyringaSkinData::Prefab)
        .Field("Price", &SyringaSkinData::Price)
        .Field("IsAdPrice", &SyringaSkinData::IsAdPrice)
        .Field("EnemyFillColor", &SyringaSkinData::EnemyFillColor)
        .Field("EnemyFillTexture", &SyringaSkinData::EnemyFillTexture)
        .Field("Typeshooting", &SyringaSkinData::Typeshooting);
}

}
