/*
 * Holds what the shooting modes share: taking a weapon, finding the camera and deciding whether a
 * press may fire. Both UpdateShootMode overloads go through TakeWeapon and then ReadyWeapon, which
 * the modes override to store the template and build the weapon. WatchPress judges a press once,
 * when it is first seen, and the derived modes ask PressSpent for the verdict.
 */
#include "game/shooting/ShootLogic.h"

#include "game/flow/GameManager.h"
#include "game/shooting/MouseOverUILayerObject.h"
#include "game/shooting/PlayerHandsAnimationController.h"
#include "game/shooting/SceneCamera.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"

namespace game {

void ShootLogic::WasShooted()
{
    if (ShootController)
        ShootController->WasShooted();
}

void ShootLogic::UpdateShootMode()
{
    if (SyringeSkinSetter* setter = SyringeSkinSetter::Instance())
        TakeWeapon(setter->GetSkinPrefabAndSetData());
    // Runs even without a setter; the weapon is then rebuilt from the template the mode already
    // holds.
    ReadyWeapon();
}

void ShootLogic::UpdateShootMode(const SyringaSkinData& data)
{
    TakeWeapon(data.Prefab);
    ReadyWeapon();
}

engine::Camera* ShootLogic::AimCamera()
{
    // The lookup is repeated on each call until a camera is found.
    if (!mainCamera)
        mainCamera = SceneCamera();
    return mainCamera.Get();
}

bool ShootLogic::GameInPlay()
{
    const GameManager* manager = GameManager::Instance();
    // A scene without a GameManager counts as in play.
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
    // Judged only at the first sighting, so a press that starts on a button stays spent after the
    // finger slides onto the field, and one that starts on the field is not spent by sliding onto
    // a button.
    pressSpent_ = PointerOverInterface() || !GameInPlay();
}

void ShootLogic::Register(engine::Registry& registry)
{
    registry.Component<ShootLogic>("ShootLogic")
        .Field("ShootController", &ShootLogic::ShootController)
        .Field("Type", &ShootLogic::Type)
        .Field("IsActive", &ShootLogic::IsActive)
        .Field("Position", &ShootLogic::Position)
        .Field("mainCamera", &ShootLogic::mainCamera)
        .Field("animcontroll", &ShootLogic::animcontroll);
}

}
