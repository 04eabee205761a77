#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class MovingController;
class Player;

// Turns the camera (never moves it): towards the fight at an arena, back to a default view
// while riding (or, in the partial mode, along the road ahead leaning towards the next fight),
// and, once the player is dead, first to the enemy that dealt the killing blow, then to the death view.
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
    // Seconds of looking at the killer before the death view, and how fast the camera turns to it.
    float KillerViewTime = 1.0f;
    float KillerViewSpeed = 8.0f;

    void LateUpdate() override;

    static void Register(engine::Registry& registry);

private:
    void ShowDeath(const Player& player);
    void FaceArena();
    void LeanAhead();
    void TurnLocal(const glm::vec3& eulerDegrees, float rate);
    void TurnWorld(const glm::vec3& direction, float rate);

    float deadFor_ = 0.0f;
};

}
