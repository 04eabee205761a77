#pragma once
#include <glm/vec3.hpp>

#include "game/shooting/ShootLogic.h"
#include "platform/core/Notification.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Camera;
class Transform;
class VirtualCamera;
}

namespace game {

class Bulet;
class PlayerHandsAnimationController;

// Tap-to-throw: a dart waits in the hand; a tap outside the interface aims along the camera ray,
// the hands throw, and the release frame launches the dart. The next dart comes after a delay.
class ShootLogicSimple : public ShootLogic {
public:
    engine::TemplateKey Bullet;
    // Hand anchor the waiting dart hangs from.
    engine::Ref<engine::Transform> Position;
    // The dart in the hand; none between a release and the next dart.
    engine::Ref<Bulet> CurentBullet;
    float DelayToNext = 1.0f;
    float RayDistance = 6.0f;
    // Camera-ray aiming (true) or physics-ray aiming at the mouse (false).
    bool UseRayShooting = true;
    // The camera that may follow each released dart.
    engine::Ref<engine::VirtualCamera> Vcamera;
    bool SetCameraData = false;
    engine::Ref<engine::Camera> mainCamera;
    // Camera-ray aiming takes a physics hit on "NoCollision" instead of the fixed distance.
    bool UseHybrideDistance = false;
    engine::Ref<PlayerHandsAnimationController> animcontroll;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void EnableShootMode() override;
    void DisableShootMode() override;
    void UpdateShootMode() override;
    void UpdateShootMode(const SyringaSkinData& data) override;

    void PrepareCurentBullet();
    // NewPos: a screen point in pixels.
    void TrayShoot(const glm::vec3& NewPos);
    void TrayToShootRays(const glm::vec3& NewPos);
    void TrayToShootRaycasting();
    // Direction: the aim point in world space.
    void Shoot(const glm::vec3& Direction);
    void BulletGoFlay();

    bool Presed() const { return Presed_; }
    const glm::vec3& LastDirectio() const { return LastDirectio_; }

    static void Register(engine::Registry& registry);

private:
    engine::Camera* AimCamera();
    void ReadInput();

    bool Presed_ = false;
    glm::vec3 LastDirectio_{0.0f};
    engine::ListenerId throwListener_ = 0;
};

}
