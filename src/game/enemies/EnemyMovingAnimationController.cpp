/*
 * Turns the loss of body parts into a movement mode for the animator. Init subscribes Changed to
 * the part set's WasRefreshed event, so the mode is reconsidered after a part refresh. Changed
 * picks crawl or hop, and both end in SetMoveTypeValue, which writes the animator's "MoveType"
 * float. MoveType holds the mode reached, and Changed moves it forward only.
 */
#include "game/enemies/EnemyMovingAnimationController.h"

#include "game/enemies/EnemyPartController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/reflect/Registry.h"

namespace game {

void EnemyMovingAnimationController::Init()
{
    if (!anim)
        anim = GetComponent<engine::Animator>();
    if (!parts)
        parts = GetComponent<EnemyPartController>();
    if (parts)
        parts->WasRefreshed.AddListener(*this, [this] { Changed(); });
}

void EnemyMovingAnimationController::Changed()
{
    if (!parts)
        return;
    // The pelvis is tested first: once it is gone the mode becomes Crowl, which also rules out the
    // hop test below.
    if (MoveType != CurentMoveType::Crowl && !parts->HaveTaze())
        SetCrowl();
    if (MoveType == CurentMoveType::Simple && parts->HaveTaze() && !parts->HaveLegs())
        SetJump();
}

void EnemyMovingAnimationController::SetCrowl()
{
    if (MoveType == CurentMoveType::Crowl)
        return;
    // Listeners run before MoveType is updated, so they still read the previous mode.
    OnGoCrowl.Invoke();
    MoveType = CurentMoveType::Crowl;
    StartSequence(GoCrowlValue());
}

void EnemyMovingAnimationController::SetJump()
{
    SetMoveTypeValue(1.0f);
    MoveType = CurentMoveType::Jump;
}

engine::Sequence EnemyMovingAnimationController::GoCrowlValue()
{
    const float speed = 1.5f;
    // The ramp starts at 1 whatever the earlier mode was; at 1.5 per second it reaches 2 after
    // about 0.67 seconds.
    float value = 1.0f;
    // A crawling body follows its animation more loosely.
    if (parts && parts->pupet)
        parts->pupet->SetPinWeight(0.5f);
    co_await engine::WaitSeconds(0.01f);
    while (value < 2.0f) {
        value += speed * engine::Time::DeltaTime();
        co_await engine::EndOfFrame();
        SetMoveTypeValue(value);
    }
    // The last step can overshoot, for example 1.99 + 0.03 = 2.02, so the value is settled at
    // exactly 2.
    SetMoveTypeValue(2.0f);
    co_await engine::WaitSeconds(1.0f);
}

void EnemyMovingAnimationController::SetMoveTypeValue(float value)
{
    if (anim)
        anim->SetFloat("MoveType", value);
}

void EnemyMovingAnimationController::Register(engine::Registry& registry)
{
    registry.Enum<CurentMoveType>({"Simple", "Jump", "Crowl"});
    registry.Component<EnemyMovingAnimationController>("EnemyMovingAnimationController")
        .Field("parts", &EnemyMovingAnimationController::parts)
        .Field("anim", &EnemyMovingAnimationController::anim)
        .Field("MoveType", &EnemyMovingAnimationController::MoveType)
        .Field("OnGoCrowl", &EnemyMovingAnimationController::OnGoCrowl)
        .Method("Changed", &EnemyMovingAnimationController::Changed)
        .Method("SetCrowl", &EnemyMovingAnimationController::SetCrowl)
        .Method("SetJump", &EnemyMovingAnimationController::SetJump);
}

}
