/*
 * Keeps two healths that both run down from MaxHealth: CurentHealth drops by a whole dose at once,
 * while CurentSlowHealth creeps after it in fixed steps as long as darts are flowing. A hit
 * fastens the dart to the target and starts a wait, after which the dose is taken and the dart
 * counts as flowing until its particle flow calls back. The slow health reaching zero, not the
 * real one, finishes the target.
 */
#include "game/finales/FinishDamagiable.h"

#include <cmath>

#include "game/shooting/Bulet.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

// Health values set through the registered fields are overwritten here, so both start level with
// MaxHealth.
void FinishDamagiable::Start()
{
    CurentHealth = MaxHealth;
    CurentSlowHealth = MaxHealth;
}

void FinishDamagiable::Damage(Bulet& bulet, const glm::vec3&, const glm::vec3&) { SetBulletInside(bulet); }

void FinishDamagiable::SetBulletInside(Bulet& bulet)
{
    bulet.GetTransform().SetParent(&GetTransform(), true);
    bulet.DisableBulletFisics();
    StartSequence(PourLater(engine::Ref<Bulet>(&bulet)));
}

engine::Sequence FinishDamagiable::PourLater(engine::Ref<Bulet> dart)
{
    co_await engine::WaitSeconds(WaitParticleTime);
    // A dart removed meanwhile poured nothing.
    if (!dart)
        co_return;
    CurentHealth -= dart->Damage;
    ++CurentInsideBullet;
    // The flow ends later than this coroutine, so its callback holds a Ref and checks it before
    // touching the count.
    const engine::Ref<FinishDamagiable> self(this);
    dart->StartParticleFlow([self] {
        if (self)
            --self->CurentInsideBullet;
    }, FlowParticleTime);
}

void FinishDamagiable::FixedUpdate()
{
    if (!IsAlive)
        return;
    // At speed 10 with two darts flowing, a 0.02 s step takes 10 * 0.02 * 2 = 0.4; with none
    // flowing the shown level stands still.
    if (CurentSlowHealth > CurentHealth)
        CurentSlowHealth -= engine::Time::FixedDeltaTime() * BaseImpulutSpeed * static_cast<float>(CurentInsideBullet);
    if (CurentSlowHealth <= 0.0f)
        FinishInplut();
}

// Turns health left into a filled share: with MaxHealth 100 and 25 left, 1 - 0.25 gives 0.75.
float FinishDamagiable::LevelOf(float left) const
{
    // A target of no capacity reads as full rather than dividing by zero.
    return MaxHealth > 0.0f ? std::fabs(1.0f - left / MaxHealth) : 1.0f;
}

float FinishDamagiable::GetDamageValue() const { return LevelOf(CurentHealth); }

float FinishDamagiable::GetInplutValueValue() const { return LevelOf(CurentSlowHealth); }

void FinishDamagiable::FinishInplut()
{
    if (!IsAlive)
        return;
    // Cleared before the event, so a listener that calls back in returns at the check above.
    IsAlive = false;
    InplutIsFinish.Invoke();
}

void FinishDamagiable::Register(engine::Registry& registry)
{
    registry.Component<FinishDamagiable>("FinishDamagiable")
        .Field("MaxHealth", &FinishDamagiable::MaxHealth)
        .Field("CurentHealth", &FinishDamagiable::CurentHealth)
        .Field("FlowParticleTime", &FinishDamagiable::FlowParticleTime)
        .Field("WaitParticleTime", &FinishDamagiable::WaitParticleTime)
        .Field("BaseImpulutSpeed", &FinishDamagiable::BaseImpulutSpeed)
        .Field("CurentSlowHealth", &FinishDamagiable::CurentSlowHealth)
        .Field("CurentInsideBullet", &FinishDamagiable::CurentInsideBullet)
        .Field("IsAlive", &FinishDamagiable::IsAlive)
        .Field("InplutIsFinish", &FinishDamagiable::InplutIsFinish)
        .Method("FinishInplut", &FinishDamagiable::FinishInplut);
}

}
