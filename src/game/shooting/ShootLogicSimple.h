#pragma once
#include <cstdint>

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
    // The dart in the hand; none between a release and the next dart.
    engine::Ref<Bulet> CurentBullet;
    float DelayToNext = 1.0f;
    float RayDistance = 6.0f;
    // Camera-ray aiming (true) or physics-ray aiming at the mouse (false).
    bool UseRayShooting = true;
    // The camera that may follow each released dart.
    engine::Ref<engine::VirtualCamera> Vcamera;
    bool SetCameraData = false;
    // Camera-ray aiming takes a physics hit on "NoCollision" instead of the fixed distance.
    bool UseHybrideDistance = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void EnableShootMode() override;
    void DisableShootMode() override;

    void PrepareCurentBullet();
    // NewPos: a screen point in pixels.
    void TrayShoot(const glm::vec3& NewPos);
    void TrayToShootRays(const glm::vec3& NewPos);
    void TrayToShootRaycasting();
    // Direction: the aim point in world space.
    void Shoot(const glm::vec3& Direction);
    void BulletGoFlay();

    const glm::vec3& LastDirectio() const { return LastDirectio_; }

    static void Register(engine::Registry& registry);

protected:
    void TakeWeapon(const engine::TemplateKey& weapon) override { Bullet = weapon; }
    void ReadyWeapon() override { PrepareCurentBullet(); }

private:
    void ReadInput();

    glm::vec3 LastDirectio_{0.0f};
    engine::ListenerId throwListener_ = 0;
    // Frames in which the press, and the touches begun, were taken: a long frame holds several
    // physics steps, and each of them sees its touches as just begun.
    std::int64_t pressTakenFrame_ = -1;
    std::int64_t touchesTakenFrame_ = -1;
};

}
