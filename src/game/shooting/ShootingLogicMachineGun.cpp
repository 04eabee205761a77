/*
 * Runs the machine gun from a held finger. Each physics step GetCurentMouseState decides whether
 * the gun is held and where it aims on the screen, and TrayToShootRays turns that into a world
 * point. The gun fires at that point, the rig turns towards it and the marker is placed on the
 * screen. When nothing is held, ReturnBack eases the rig to rest. Presed_ remembers the last
 * state, so that the gun and hands hear only of changes.
 */
#include "game/shooting/ShootingLogicMachineGun.h"

#include <glm/gtc/quaternion.hpp>

#include "game/flow/GameManager.h"
#include "game/shooting/MachineGunLogic.h"
#include "game/shooting/MachineGunUIAim.h"
#include "game/shooting/PlayerHandsAnimationController.h"
#include "game/shooting/SceneCamera.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

// How far a rig turns towards its goal in one physics step.
float GunTurnShare() { return engine::Time::FixedDeltaTime() * 10.0f; }

}

void ShootingLogicMachineGun::Start()
{
    if (!mainCamera)
        mainCamera = SceneCamera();
    restRotation_ = GetTransform().LocalRotation();
    if (game::ShootController* controller = ShootController.Get(); controller && &controller->Object() == &Object())
        restRotation_ = controller->StartRotation;
}

void ShootingLogicMachineGun::EnableShootMode()
{
    // A second call while active changes nothing, which matters because ShootController may enable
    // a mode that is already in force.
    if (IsActive)
        return;
    IsActive = true;
    if (PlayerHandsAnimationController* hands = animcontroll.Get())
        hands->SetToMachineGun();
    MachineGunUIAim::EnableUI();
}

void ShootingLogicMachineGun::DisableShootMode()
{
    if (!IsActive)
        return;
    IsActive = false;
    Presed_ = false;
    if (MachineGunLogic* gun = MachinegunObject.Get())
        GetEngine().Destroy(gun->Object());
    MachinegunObject = nullptr;
    // Set at once and not eased, because FixedUpdate returns early for an inactive mode and
    // ReturnBack would no longer run.
    GetTransform().SetLocalRotation(restRotation_);
    MachineGunUIAim::DisableUI();
}

void ShootingLogicMachineGun::PrepareCurentGun()
{
    engine::GameObject* copy = MachineGunPrefab.Empty() ? nullptr : engine::Assets().Instantiate(MachineGunPrefab, Position.Get());
    // The old gun is removed even when the new copy failed, which leaves the mount empty; the
    // other methods check MachinegunObject before using it.
    if (MachineGunLogic* previous = MachinegunObject.Get())
        GetEngine().Destroy(previous->Object());
    MachinegunObject = nullptr;
    engine::Log::Warning("MachineGunChanged");
    MachineGunLogic* gun = copy ? copy->GetComponent<MachineGunLogic>() : nullptr;
    if (!gun) {
        // An empty key or a failed copy also ends here, since gun is null in those cases too.
        engine::Log::Warning("ShootingLogicMachineGun: the template '" + MachineGunPrefab.Key + "' has no MachineGunLogic");
        if (copy)
            GetEngine().Destroy(*copy);
        return;
    }
    gun->MachinegunLogic = this;
    MachinegunObject = gun;
}

glm::vec3 ShootingLogicMachineGun::Raised(glm::vec2 point) const
{
    // With a screen 1000 pixels high and Padding at 0.15, a finger at y = 400 aims at y = 550,
    // clear of the fingertip.
    return {point.x, point.y + Padding * GetEngine().GetInput().Screen().y, 0.0f};
}

// Returns whether the gun should fire in this step. resultPosition is written only when the answer
// is true, and is a screen point already raised by Padding.
bool ShootingLogicMachineGun::GetCurentMouseState(glm::vec3& resultPosition)
{
    if (!IsActive)
        return false;
    if (GameManager* manager = GameManager::Instance(); manager && !manager->IsPlaying)
        return false;
    const engine::Input& input = GetEngine().GetInput();
    for (const engine::Touch& touch : input.Touches()) {
        if (touch.Phase == engine::TouchPhase::Began && FingerOverInterface(touch.FingerId))
            return false;
        // Any finger lifting stops the fire for this step, even if another is still down; a later
        // step can start it again.
        if (touch.Phase == engine::TouchPhase::Ended)
            return false;
    }
    // Like a tap, a hold that began on a screen (or before the level was in play) never fires.
    if (PressSpent())
        return false;
    if (input.ButtonHeld()) {
        // Tested on each step, so a hold that slides onto the interface stops firing there and
        // resumes once it leaves.
        if (PointerOverInterface())
            return false;
        resultPosition = Raised(input.Pointer());
        return true;
    }
    // Reached only when the button is not held: a touch that has just begun can still give an aim
    // point.
    for (const engine::Touch& touch : input.Touches()) {
        if (touch.Phase == engine::TouchPhase::Began) {
            resultPosition = Raised(touch.Position);
            return true;
        }
    }
    return false;
}

void ShootingLogicMachineGun::Update() { WatchPress(); }

void ShootingLogicMachineGun::FixedUpdate()
{
    // Comes before the IsActive test, so that a press begun under another mode has been judged by
    // the time this one is enabled.
    WatchPress();
    if (!IsActive)
        return;
    glm::vec3 aim(0.0f);
    const bool held = GetCurentMouseState(aim);
    // ShootingStateChanged and MachineGunFire therefore run once when a hold starts and once when
    // it ends, while TrayShooting below runs on each held step.
    if (held != Presed_)
        ShootStateStateChanged(held);
    if (!held) {
        ReturnBack();
        return;
    }
    const glm::vec3 target = TrayToShootRays(aim);
    if (MachineGunLogic* gun = MachinegunObject.Get())
        gun->TrayShooting(target);
    LookAtTarget(target);
    // Takes the raised screen point, not the world target, so the marker sits where the ray was
    // cast and not under the finger.
    MachineGunUIAim::SetShootPosition(aim);
}

void ShootingLogicMachineGun::ShootStateStateChanged(bool newState)
{
    Presed_ = newState;
    if (MachineGunLogic* gun = MachinegunObject.Get())
        gun->ShootingStateChanged(newState);
    if (PlayerHandsAnimationController* hands = animcontroll.Get())
        hands->MachineGunFire(newState);
    // Starting needs no matching call here, because FixedUpdate places the marker later in the
    // same step.
    if (!newState)
        MachineGunUIAim::DisableAim();
}

glm::vec3 ShootingLogicMachineGun::TrayToShootRays(const glm::vec3& NewPos)
{
    engine::Camera* camera = AimCamera();
    // Without a camera the target is the rig's own position, which LookAtTarget treats as too
    // close and leaves the rotation alone.
    if (!camera)
        return GetTransform().Position();
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(NewPos));
    engine::RaycastHit hit;
    // Only colliders on the "NoCollision" layer can stop the ray. On a miss the aim point lies
    // RayDistance along it, 20 units by default.
    if (engine::Physics::Raycast(ray.Origin, ray.Direction, engine::kInfiniteDistance,
                                 engine::Physics::GetMask({"NoCollision"}), hit))
        return hit.Point;
    return ray.GetPoint(RayDistance);
}

void ShootingLogicMachineGun::LookAtTarget(const glm::vec3& target)
{
    engine::Transform& transform = GetTransform();
    const glm::vec3 away = transform.Position() - target;
    // The squared length is compared, so this means closer than 0.00001 units; normalising so
    // short a vector would give no usable direction.
    if (glm::dot(away, away) < 1e-10f)
        return;
    // Each step covers a share of the angle that is left, so the turn slows as it nears the goal.
    // With a step of 0.02 seconds the share is 0.2, and a gap of 90 degrees shrinks to 72 and then
    // 57.6.
    transform.SetRotation(glm::slerp(transform.Rotation(), engine::LookRotation(glm::normalize(away)), GunTurnShare()));
}

void ShootingLogicMachineGun::ReturnBack()
{
    engine::Transform& transform = GetTransform();
    // Works on the local rotation, as restRotation_ was read in local space, so the rig comes to
    // rest relative to its parent even if that parent has turned.
    transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), restRotation_, GunTurnShare()));
}

// Gives the raised pointer position without the checks of GetCurentMouseState, so it answers
// whether or not anything is held.
glm::vec3 ShootingLogicMachineGun::RecalculateMousePosition() const { return Raised(GetEngine().GetInput().Pointer()); }

void ShootingLogicMachineGun::Register(engine::Registry& registry)
{
    registry.Component<ShootingLogicMachineGun>("ShootingLogicMachineGun")
        .Inherits<ShootLogic>()
        .Field("MachineGunPrefab", &ShootingLogicMachineGun::MachineGunPrefab)
        .Field("MachinegunObject", &ShootingLogicMachineGun::MachinegunObject)
        .Field("RayDistance", &ShootingLogicMachineGun::RayDistance)
        .Field("Padding", &ShootingLogicMachineGun::Padding)
        .Method("PrepareCurentGun", &ShootingLogicMachineGun::PrepareCurentGun)
        .Method("ShootStateStateChanged", &ShootingLogicMachineGun::ShootStateStateChanged);
}

}
