/*
 * Holds the ride at a fork until a sign has been hit and the player has arrived, in either order.
 * Sign hits pass through Chosen() and arrival through IsOnThisArena(); whichever comes second
 * calls ObjectiveFinish(), which hands the chosen road to the controller. WasShoted_ and IsPlayer_
 * remember the half that has already happened.
 */
#include "game/route/ChangeRoad.h"

#include "game/route/MovingController.h"
#include "game/route/RoadSign.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void ChangeRoad::Start()
{
    if (LeftSign)
        LeftSign->OnDamaged.AddListener(*this, [this] { DamagedLeft(); });
    if (RightSign)
        RightSign->OnDamaged.AddListener(*this, [this] { DamagedRight(); });
}

void ChangeRoad::IsOnThisArena()
{
    if (WasShoted_) {
        ObjectiveFinish();
        return;
    }
    IsPlayer_ = true;
}

void ChangeRoad::DamagedLeft() { Chosen(true); }

void ChangeRoad::DamagedRight() { Chosen(false); }

void ChangeRoad::Chosen(bool left)
{
    // Stored before the finish, because ObjectiveFinish() reads GoLeft through ChosenRoad().
    GoLeft = left;
    WasShoted_ = true;
    if (IsPlayer_)
        ObjectiveFinish();
}

void ChangeRoad::ObjectiveFinish()
{
    // A null result from FinishOnto() leaves the controller's road as it is.
    if (MovingController* mover = FinishOnto(ChosenRoad()))
        mover->ChangeRoad(ChosenRoad());
}

glm::vec3 ChangeRoad::GetPosition() const { return LookPoint ? LookPoint->Position() : GetTransform().Position(); }

void ChangeRoad::Register(engine::Registry& registry)
{
    registry.Component<ChangeRoad>("ChangeRoad")
        .Inherits<IObjective>()
        .Field("Left", &ChangeRoad::Left)
        .Field("Right", &ChangeRoad::Right)
        .Field("LeftSign", &ChangeRoad::LeftSign)
        .Field("RightSign", &ChangeRoad::RightSign)
        .Field("GoLeft", &ChangeRoad::GoLeft)
        .Field("LookPoint", &ChangeRoad::LookPoint)
        .Method("DamagedLeft", &ChangeRoad::DamagedLeft)
        .Method("DamagedRight", &ChangeRoad::DamagedRight);
}

}
