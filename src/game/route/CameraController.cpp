/*
 * Chooses one view per frame and turns the camera part of the way towards it. A dead player comes
 * first, then the arena fight, then the partial mode, and last the default rotation. Views given
 * as angles go through TurnLocal and views given as directions through TurnWorld; both blend with
 * Nlerp by a share taken from Fraction. The only state kept between frames is the time since
 * death.
 */
#include "game/route/CameraController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/flow/Player.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"

namespace game {
namespace {

// A vector shorter than this counts as having no direction.
constexpr float kTiny = 0.00001f;
// The killer is looked at in the face, not at the feet.
constexpr float kKillerFaceHeight = 1.4f;

// Returns zero instead of dividing by almost nothing; TurnWorld takes a zero direction as a sign
// to hold the view.
glm::vec3 NormalizeOrZero(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length < kTiny ? glm::vec3(0.0f) : v / length;
}

// Normalised linear interpolation along the shorter way round.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float fraction)
{
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would go the long way round.
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    return glm::normalize(from * (1.0f - fraction) + to * fraction);
}

// The share of the remaining turn made this frame: a rate of 10 over 0.02 s gives 0.2. The upper
// limit stops a long frame from turning past the target.
float Fraction(float rate) { return std::clamp(rate * engine::Time::DeltaTime(), 0.0f, 1.0f); }

}

void CameraController::LateUpdate()
{
    if (!moving)
        return;
    const Player* player = Player::Instance();
    if (player && !player->IsAlive) {
        ShowDeath(*player);
        return;
    }
    // Reset while the player is not dead, so the next death gets its full time on the killer.
    deadFor_ = 0.0f;
    if (moving->IsOnArena)
        FaceArena();
    else if (UsePartialSetter)
        LeanAhead();
    else
        TurnLocal(DefoultRotation, MoveSpeedReturn);
}

void CameraController::ShowDeath(const Player& player)
{
    deadFor_ += engine::Time::DeltaTime();
    const engine::Transform* killer = player.LastHitBy.Get();
    // A death without a known killer goes straight to the death view.
    if (!killer || deadFor_ > KillerViewTime) {
        TurnLocal(DefoultRotationDead, MoveSpeedReturn);
        return;
    }
    const glm::vec3 face = killer->Position() + glm::vec3(0.0f, kKillerFaceHeight, 0.0f);
    TurnWorld(NormalizeOrZero(face - GetTransform().Position()), KillerViewSpeed);
}

void CameraController::FaceArena()
{
    const MovingArena* arena = moving->ActualArena.Get();
    // With nobody left alive the camera holds its last rotation.
    if (!arena || arena->GetCurentAlived() == 0)
        return;
    // This points from the fight to the camera, so x and z are negated below to look back at it,
    // while DefDirY replaces the vertical part.
    const glm::vec3 d = NormalizeOrZero(GetTransform().Position() - arena->GetLookPoint());
    TurnWorld(glm::vec3(-d.x, DefDirY, -d.z), MoveSpeedPers);
}

void CameraController::LeanAhead()
{
    const engine::SplineFollower* follower = moving->spline.Get();
    const engine::Spline* route = follower ? follower->GetSpline() : nullptr;
    if (!route)
        return;
    const glm::vec3 camera = GetTransform().Position();
    const int next = moving->CurentArena;
    float lean = PartialSetterValue;
    float rate = MoveSpeedReturn;
    glm::vec2 wanted;
    // Past the last objective there is no fight ahead, so the present heading is blended with the
    // road.
    if (next >= static_cast<int>(moving->Objectives.size())) {
        const glm::vec3 forward = GetTransform().Forward();
        wanted = glm::vec2(forward.x, forward.z);
    } else {
        const MovingArena* arena = next >= 0 ? moving->Objectives[static_cast<std::size_t>(next)].Get() : nullptr;
        // Without a living objective the next arena has no fight to lean towards: hold the view.
        if (!arena || arena->GetCurentAlived() == 0)
            return;
        const glm::vec3 at = arena->GetTransform().Position();
        // Negated below, this is the direction from the arena's position to its look point, not
        // from the camera.
        const glm::vec3 e = NormalizeOrZero(at - arena->GetLookPoint());
        wanted = glm::vec2(-e.x, -e.z);
        const float distance = glm::length(camera - at);
        // Close to the arena, distance replaces the fixed lean: at 2.5 of 10 units the lean is
        // 0.75, and the rate lies three quarters of the way from MoveSpeedReturn to MoveSpeedPers.
        if (GoLookDistance > 0.0f && distance < GoLookDistance) {
            lean = std::abs(1.0f - distance / GoLookDistance);
            rate = MoveSpeedReturn + std::min(lean, 1.0f) * (MoveSpeedPers - MoveSpeedReturn);
        }
    }
    const float length = route->Length();
    // AddingDistance is turned into a share of the route: 20 units on a route of 200 add 0.1. A
    // route of no length adds nothing, which avoids dividing by zero.
    const float ahead = follower->Position + (length > 0.0f ? AddingDistance / length : 0.0f);
    const glm::vec3 toRoad = NormalizeOrZero(route->EvaluatePosition(ahead) - camera);
    const glm::vec2 road(toRoad.x, toRoad.z);
    const float c = std::clamp(lean, 0.0f, 1.0f);
    // A lean of 0 follows the road and 1 follows the wanted direction. If the two cancel out, the
    // result is zero and the view holds.
    const glm::vec2 blend = road + c * (wanted - road);
    TurnWorld(NormalizeOrZero(glm::vec3(blend.x, 0.0f, blend.y)), rate);
}

void CameraController::TurnLocal(const glm::vec3& eulerDegrees, float rate)
{
    engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(Nlerp(transform.LocalRotation(), engine::EulerToQuat(eulerDegrees), Fraction(rate)));
}

void CameraController::TurnWorld(const glm::vec3& direction, float rate)
{
    // A zero direction defines no rotation, so the current one is kept.
    if (glm::length(direction) < kTiny)
        return;
    engine::Transform& transform = GetTransform();
    transform.SetRotation(Nlerp(transform.Rotation(), engine::LookRotation(direction), Fraction(rate)));
}

void CameraController::Register(engine::Registry& registry)
{
    registry.Component<CameraController>("CameraController")
        .Field("moving", &CameraController::moving)
        .Field("MoveSpeedPers", &CameraController::MoveSpeedPers)
        .Field("MoveSpeedReturn", &CameraController::MoveSpeedReturn)
        .Field("DefoultRotation", &CameraController::DefoultRotation)
        .Field("DefoultRotationDead", &CameraController::DefoultRotationDead)
        .Field("DefDirY", &CameraController::DefDirY)
        .Field("UsePartialSetter", &CameraController::UsePartialSetter)
        .Field("PartialSetterValue", &CameraController::PartialSetterValue)
        .Field("AddingDistance", &CameraController::AddingDistance)
        .Field("GoLookDistance", &CameraController::GoLookDistance)
        .Field("KillerViewTime", &CameraController::KillerViewTime)
        .Field("KillerViewSpeed", &CameraController::KillerViewSpeed);
}

}
