#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class Spline;

// Moves its object along a spline at a speed in world units per second, in game time.
// Position is relative (0..1 of the route's length). Passing a control point raises
// ControlPointReached with the point's object; a listener that pauses the follower there
// keeps it exactly on that point.
class SplineFollower : public Component {
public:
    Ref<Spline> spline;
    float Position = 0.0f;
    float Speed = 15.0f;
    bool PlayOnStart = false;
    // Turn the object to face along the route.
    bool AlignRotation = true;

    Notification<GameObject&> ControlPointReached;

    void Start() override;
    void Update() override;

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    Spline* GetSpline() const { return spline.Get(); }
    // Jumps to a relative position without raising point events.
    void SetPosition(float relative);
    // Rides another spline from the current relative position.
    void SetSpline(Spline* newSpline);
    void SwitchSpline(Spline* newSpline, float relative);
    // Distance travelled along the current spline, in world units.
    float Distance() const;

private:
    void Advance(float distance);
    // Exact distance along the route unless Position was changed from outside.
    float CurrentDistance() const;
    void MoveTo(float distance);
    void Place();

    bool playing_ = false;
    // Kept beside Position so a point reached is never reached again through rounding.
    float distance_ = 0.0f;
    float positionWritten_ = -1.0f;
};

}
