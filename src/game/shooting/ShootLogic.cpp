#include "game/shooting/ShootLogic.h"

#include "game/flow/GameManager.h"
#include "game/shooting/MouseOverUILayerObject.h"
#include "game/shooting/ShootController.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/UiSystem.h"

namespace game {

void ShootLogic::WasShooted()
{
    if (ShootController)
        ShootController->WasShooted();
}

bool ShootLogic::GameInPlay()
{
    const GameManager* manager = GameManager::Instance();
    return !manager || (manager->IsPlaying && manager->HasStarted());
}

bool ShootLogic::FingerOverInterface(int fingerId)
{
    engine::UiSystem* ui = engine::UiSystem::Current();
    return ui && ui->IsPointerOverElement(fingerId);
}

bool ShootLogic::PointerOverInterface()
{
    engine::UiSystem* ui = engine::UiSystem::Current();
    return (ui && ui->IsPointerOverElement()) || MouseOverUILayerObject::IsPointerOverUIObject();
}

void ShootLogic::WatchPress()
{
    if (!GetEngine().GetInput().ButtonHeld()) {
        pressSeen_ = false;
        return;
    }
    if (pressSeen_)
        return;
    pressSeen_ = true;
    pressSpent_ = PointerOverInterface() || !GameInPlay();
}

void ShootLogic::Register(engine::Registry& registry)
{
    registry.Component<ShootLogic>("ShootLogic")
        .Field("ShootController", &ShootLogic::ShootController)
        .Field("Type", &ShootLogic::Type)
        .Field("IsActive", &ShootLogic::IsActive);
}

}
