/*
 * Passes one registry through the Register functions of the shooting types, so that a single call
 * from outside describes the whole group to the reflection system. Each type lists its own fields
 * and methods; this code only decides which types take part and in what order.
 */
#include "game/shooting/RegisterShooting.h"

#include "game/shooting/Bulet.h"
#include "game/shooting/BulletDamageEvent.h"
#include "game/shooting/DildoRotationSetter.h"
#include "game/shooting/MachineGunLogic.h"
#include "game/shooting/MachineGunUIAim.h"
#include "game/shooting/MachineGunUITutorial.h"
#include "game/shooting/MultiplerBullet.h"
#include "game/shooting/PlayerHandsAnimationController.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootLogic.h"
#include "game/shooting/ShootLogicSimple.h"
#include "game/shooting/ShootingLogicMachineGun.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"

namespace game {

void RegisterShooting(engine::Registry& registry)
{
    SyringaSkinData::Register(registry);
    SyringeSkinData::Register(registry);
    SyringeSkinSetter::Register(registry);
    // The base mode goes in before ShootLogicSimple and ShootingLogicMachineGun, which both name
    // it through Inherits when they register.
    ShootLogic::Register(registry);
    ShootLogicSimple::Register(registry);
    ShootController::Register(registry);
    PlayerHandsAnimationController::Register(registry);
    Bulet::Register(registry);
    DildoRotationSetter::Register(registry);
    BulletDamageEvent::Register(registry);
    MultiplerBullet::Register(registry);
    ShootingLogicMachineGun::Register(registry);
    MachineGunLogic::Register(registry);
    MachineGunUIAim::Register(registry);
    MachineGunUITutorial::Register(registry);
}

}
