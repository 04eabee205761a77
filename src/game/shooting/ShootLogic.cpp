#include "game/shooting/ShootLogic.h"

#include "game/shooting/ShootController.h"
#include "platform/reflect/Registry.h"

namespace game {

void ShootLogic::WasShooted()
{
    if (ShootController)
        ShootController->WasShooted();
}

void ShootLogic::Register(engine::Registry& registry)
{
    registry.Component<ShootLogic>("ShootLogic")
        .Field("ShootController", &ShootLogic::ShootController)
        .Field("Type", &ShootLogic::Type)
        .Field("IsActive", &ShootLogic::IsActive);
}

}
