/*
 * Applies one stored flag to both the limb IK, as a weight of 1 or 0, and the blending animation,
 * as CanPlay.
 */
#include "game/enemies/EnemyDisableIKPossAB.h"

#include "game/enemies/IkTests.h"
#include "game/enemies/PointsBlendingAnimation.h"
#include "game/persistence/GamePrefs.h"
#include "platform/reflect/Registry.h"

namespace game {

void EnemyDisableIKPossAB::Set()
{
    // Read once, so both components follow the same answer; either may be unassigned without
    // affecting the other.
    const bool allowed = GamePrefs::GetCanMoveShield();
    if (IksComponent)
        IksComponent->GlobalWeight = allowed ? 1.0f : 0.0f;
    if (animations)
        animations->CanPlay = allowed;
}

void EnemyDisableIKPossAB::Register(engine::Registry& registry)
{
    registry.Component<EnemyDisableIKPossAB>("EnemyDisableIKPossAB")
        .Field("IksComponent", &EnemyDisableIKPossAB::IksComponent)
        .Field("animations", &EnemyDisableIKPossAB::animations)
        .Method("Set", &EnemyDisableIKPossAB::Set);
}

}
