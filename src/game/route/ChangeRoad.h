#pragma once
#include "game/route/RoadInformation.h"
#include "game/route/RoadSwitch.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Transform;
}

namespace game {

class RoadSign;

// A fork: the player picks the left or right road by shooting its sign, before or after arriving
// (the last sign hit decides); the ride then goes on along the chosen road with its arenas.
class ChangeRoad : public RoadSwitch {
public:
    RoadInformation Left;
    RoadInformation Right;
    engine::Ref<RoadSign> LeftSign;
    engine::Ref<RoadSign> RightSign;
    bool GoLeft = true;
    // Where the camera looks while the player stands at the fork.
    engine::Ref<engine::Transform> LookPoint;

    void Start() override;
    void IsOnThisArena() override;
    void ObjectiveFinish() override;
    glm::vec3 GetPosition() const override;

    void DamagedLeft();
    void DamagedRight();

    bool IsShoted() const { return WasShoted_; }
    const RoadInformation& ChosenRoad() const { return GoLeft ? Left : Right; }

    static void Register(engine::Registry& registry);

private:
    void Chosen(bool left);

    bool WasShoted_ = false;
    bool IsPlayer_ = false;
};

}
