#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class MovingController;

// Turns the camera (never moves it): towards the fight at an arena, back to a default view
// while riding (or, in the partial mode, along the road ahead leaning towards the next fight),
// and to the death view once the player is dead.
class CameraController : public engine::Component {
public:
    engine::Ref<MovingController> moving;
    float MoveSpeedPers = 10.0f;
    float MoveSpeedReturn = 10.0f;
    glm::vec3 DefoultRotation{0.0f};
    glm::vec3 DefoultRotationDead{0.0f};
    float DefDirY = 0.0f;
    bool UsePartialSetter = false;
    float PartialSetterValue = 0.5f;
    float AddingDistance = 20.0f;
    float GoLookDistance = 10.0f;

    void LateUpdate() override;

    static void Register(engine::Registry& registry);

private:
    void FaceArena();
    void LeanAhead();
    void TurnLocal(const glm::vec3& eulerDegrees, float rate);
    void TurnWorld(const glm::vec3& direction, float rate);
};

}
