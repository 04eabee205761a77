/*
 * Throws darts one at a time in answer to taps. FixedUpdate reads the input, TrayShoot turns a tap
 * into a world-space aim point, and Shoot stores that point and starts the hands' throw. The
 * animation event then calls BulletGoFlay, which launches the dart, empties the hand and schedules
 * PrepareCurentBullet to fill it again. CurentBullet links these steps: while it is empty, taps
 * are ignored.
 */
#include "game/shooting/ShootLogicSimple.h"

#include <glm/geometric.hpp>

#include "game/flow/GameManager.h"
#include "game/shooting/Bulet.h"
#include "game/shooting/PlayerHandsAnimationController.h"
#include "game/shooting/SceneCamera.h"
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
#include "platform/render/VirtualCamera.h"

namespace game {

namespace {

// Vectors shorter than 0.00001 become zero, which avoids dividing by a length close to zero.
// BulletGoFlay tests for that zero.
glm::vec3 NormalisedOrZero(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length < 0.00001f ? glm::vec3(0.0f) : v / length;
}

}

void ShootLogicSimple::Start()
{
    if (!mainCamera)
        mainCamera = SceneCamera();
}

void ShootLogicSimple::Update() { WatchPress(); }

void ShootLogicSimple::FixedUpdate()
{
    // Whichever of Update and FixedUpdate first sees a press judges it, so the verdict is ready
    // before ReadInput asks for it. This stands ahead of the IsActive test so that presses begun
    // while the mode is off are judged too.
    WatchPress();
    if (!IsActive)
        return;
    // Only IsPlaying is tested, so input is still read before the level has started; PressSpent
    // and GameInPlay stop those taps from throwing.
    if (GameManager* manager = GameManager::Instance(); manager && !manager->IsPlaying)
        return;
    ReadInput();
}

void ShootLogicSimple::ReadInput()
{
    const engine::Input& input = GetEngine().GetInput();
    bool blocked = false;
    for (const engine::Touch& touch : input.Touches()) {
        // One finger landing on an interface element holds back the whole step, the other fingers
        // included.
        if (touch.Phase == engine::TouchPhase::Began && FingerOverInterface(touch.FingerId))
            blocked = true;
        if (touch.Phase == engine::TouchPhase::Ended)
            return;
    }
    if (blocked)
        return;

    const std::int64_t frame = engine::Time::FrameCount();
    if (input.ButtonHeld()) {
        if (PointerOverInterface())
            return;
        // One throw per press: Presed_ stays set while the button is held, so later steps of the
        // same press do not throw again.
        if (!Presed_ && !PressSpent()) {
            Presed_ = true;
            pressTakenFrame_ = frame;
            TrayShoot(glm::vec3(input.Pointer(), 0.0f));
        }
    } else {
        Presed_ = false;
    }

    if (!GameInPlay() || PressSpent() || touchesTakenFrame_ == frame)
        return;
    // Marks the frame as done. If frame 120 holds three physics steps, the first stores 120 here
    // and the other two return at the test above, so a touch that still reads as just begun throws
    // once.
    touchesTakenFrame_ = frame;
    // The first finger's touch is the press just taken above.
    const int pressFinger = pressTakenFrame_ == frame ? input.PrimaryFinger() : -1;
    for (const engine::Touch& touch : input.Touches())
        if (touch.Phase == engine::TouchPhase::Began && touch.FingerId != pressFinger)
            TrayShoot(glm::vec3(touch.Position, 0.0f));
}

void ShootLogicSimple::EnableShootMode()
{
    // A repeated call must not add a second listener: throwListener_ holds one id, so
    // DisableShootMode could not remove the other.
    if (IsActive)
        return;
    IsActive = true;
    if (PlayerHandsAnimationController* hands = animcontroll.Get()) {
        hands->SetToSimple();
        throwListener_ = hands->OnAnimationThrow.AddListener(*this, [this] { BulletGoFlay(); });
    }
}

void ShootLogicSimple::DisableShootMode()
{
    if (!IsActive)
        return;
    IsActive = false;
    if (PlayerHandsAnimationController* hands = animcontroll.Get())
        hands->OnAnimationThrow.RemoveListener(throwListener_);
    throwListener_ = 0;
    // Only a dart still in the hand is destroyed; one in flight has already been released from
    // CurentBullet.
    if (Bulet* waiting = CurentBullet.Get())
        GetEngine().Destroy(waiting->Object());
    CurentBullet = nullptr;
}

void ShootLogicSimple::PrepareCurentBullet()
{
    // The delayed call from BulletGoFlay can arrive after the mode was disabled, and must not put
    // a dart in the hand then.
    if (!IsActive)
        return;
    engine::GameObject* copy = Bullet.Empty() ? nullptr : engine::Assets().Instantiate(Bullet, Position.Get());
    // The old dart goes even when no new one could be made, so the hand never keeps a dart from an
    // earlier template.
    if (Bulet* previous = CurentBullet.Get())
        GetEngine().Destroy(previous->Object());
    CurentBullet = nullptr;
    if (!copy) {
        engine::Log::Warning("ShootLogicSimple: no dart template '" + Bullet.Key + "'");
        return;
    }
    Bulet* dart = copy->GetComponent<Bulet>();
    if (!dart) {
        engine::Log::Warning("ShootLogicSimple: the template '" + Bullet.Key + "' has no Bulet");
        // Without this the useless copy would stay under the anchor.
        GetEngine().Destroy(*copy);
        return;
    }
    CurentBullet = dart;
}

void ShootLogicSimple::TrayShoot(const glm::vec3& NewPos)
{
    if (UseRayShooting)
        TrayToShootRays(NewPos);
    else
        TrayToShootRaycasting();
}

void ShootLogicSimple::TrayToShootRays(const glm::vec3& NewPos)
{
    engine::Camera* camera = AimCamera();
    if (!CurentBullet || !camera)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(NewPos));
    glm::vec3 target = ray.GetPoint(RayDistance);
    // A physics hit replaces the fixed-distance point; a miss keeps it, 6 units along the ray by
    // default.
    if (UseHybrideDistance) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray.Origin, ray.Direction, engine::kInfiniteDistance,
                                     engine::Physics::GetMask({"NoCollision"}), hit))
            target = hit.Point;
    }
    Shoot(target);
}

void ShootLogicSimple::TrayToShootRaycasting()
{
    engine::Camera* camera = AimCamera();
    if (!CurentBullet || !camera)
        return;
    // Aims from the pointer's present position; the point given to TrayShoot is not used in this
    // kind of aiming.
    const engine::Ray ray = camera->ScreenPointToRay(GetEngine().GetInput().Pointer());
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.Origin, ray.Direction, engine::kInfiniteDistance,
                                 engine::Physics::GetMask({"NoCollision"}), hit)) {
        engine::Log::Error("HitFinded");
        Shoot(hit.Point);
        return;
    }
    // Along the ray as far as a tap on nothing aims in camera-ray aiming, which sets the dart's reach.
    Shoot(CurentBullet->GetTransform().Position() + ray.Direction * RayDistance);
}

void ShootLogicSimple::Shoot(const glm::vec3& Direction)
{
    if (!CurentBullet)
        return;
    // The dart stays in the hand until the release frame, so another tap before then replaces the
    // aim point and the dart flies to the latest one.
    LastDirectio_ = Direction;
    if (PlayerHandsAnimationController* hands = animcontroll.Get())
        hands->Throw();
    else
        BulletGoFlay();  // a rig without hands releases at once
}

void ShootLogicSimple::BulletGoFlay()
{
    Bulet* dart = CurentBullet.Get();
    if (!dart)
        return;
    engine::Transform& transform = dart->GetTransform();
    const glm::vec3 direction = NormalisedOrZero(LastDirectio_ - transform.Position());
    // A zero direction gives LookRotation nothing to work with, so the dart takes the identity
    // rotation when the aim point coincides with it.
    transform.SetRotation(direction == glm::vec3(0.0f) ? glm::quat(1, 0, 0, 0) : engine::LookRotation(-direction));
    dart->FlayDirection = direction;
    // For a dart at (0, 1, 0) and an aim point of (0, 1, 6), the direction is (0, 0, 1) and the
    // distance 6.
    dart->FlayDistance = glm::length(LastDirectio_ - transform.Position());
    if (SetCameraData && Vcamera) {
        Vcamera->Follow = &transform;
        Vcamera->LookAt = &transform;
    }
    dart->Flay();
    // Cleared before the next dart is made, because PrepareCurentBullet destroys whatever
    // CurentBullet still refers to and would take the flying dart with it.
    CurentBullet = nullptr;
    // The string is the name under which Register lists the method, so the two must change
    // together.
    Invoke("PrepareCurentBullet", DelayToNext);
    WasShooted();
}

void ShootLogicSimple::Register(engine::Registry& registry)
{
    registry.Component<ShootLogicSimple>("ShootLogicSimple")
        .Inherits<ShootLogic>()
        .Field("Bullet", &ShootLogicSimple::Bullet)
        .Field("CurentBullet", &ShootLogicSimple::CurentBullet)
        .Field("DelayToNext", &ShootLogicSimple::DelayToNext)
        .Field("RayDistance", &ShootLogicSimple::RayDistance)
        .Field("UseRayShooting", &ShootLogicSimple::UseRayShooting)
        .Field("Vcamera", &ShootLogicSimple::Vcamera)
        .Field("SetCameraData", &ShootLogicSimple::SetCameraData)
        .Field("UseHybrideDistance", &ShootLogicSimple::UseHybrideDistance)
        .Method("PrepareCurentBullet", &ShootLogicSimple::PrepareCurentBullet)
        .Method("BulletGoFlay", &ShootLogicSimple::BulletGoFlay);
}

}
