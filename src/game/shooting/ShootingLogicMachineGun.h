#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/shooting/ShootLogic.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Camera;
class Registry;
class Transform;
}

namespace game {

class MachineGunLogic;
class PlayerHandsAnimationController;

// The machine-gun mode: while a finger is held the gun turns to the point a little above it, an
// aim marker follows and the gun fires; released, the rig swings back to rest.
class ShootingLogicMachineGun : public ShootLogic {
public:
    engine::TemplateKey MachineGunPrefab;
    engine::Ref<MachineGunLogic> MachinegunObject;
    float RayDistance = 20.0f;
    // Upward offset of the aim point, as a fraction of the screen height.
    float Padding = 0.15f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void EnableShootMode() override;
    void DisableShootMode() override;

    void PrepareCurentGun();
    bool GetCurentMouseState(glm::vec3& resultPosition);
    void ShootStateStateChanged(bool newState);
    glm::vec3 TrayToShootRays(const glm::vec3& NewPos);
    void LookAtTarget(const glm::vec3& target);
    void ReturnBack();
    glm::vec3 RecalculateMousePosition() const;

    static void Register(engine::Registry& registry);

protected:
    void TakeWeapon(const engine::TemplateKey& weapon) override { MachineGunPrefab = weapon; }
    void ReadyWeapon() override { PrepareCurentGun(); }

private:
    glm::vec3 Raised(glm::vec2 point) const;

    // Where the rig rests: the controller's start rotation when the mode shares its object, else the
    // mode object's own rotation (a gun rig of its own under the hands, turned to face the scene).
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}
