/*
 * Takes a balloon from its price label through its pop to its removal. Both damage entries ignore
 * the strength of the hit and go to Dead, which pays, tells the Killed listeners and hands over to
 * DeadVisualEfect. That hides the body and schedules EnableText, which shows the pay and destroys
 * the object. The stages are virtual, so a derived balloon can replace one and keep the rest.
 */
#include "game/finales/BallonBase.h"

#include <string>

#include "game/finales/ParticleDestroy.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/hud/KillCoinsFlight.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"

namespace game {

void BallonBase::Start() { Set(); }

void BallonBase::Set()
{
    if (text)
        text->Text = "+" + std::to_string(BaseCoins);
}

void BallonBase::Damage(Bulet&, const glm::vec3&, const glm::vec3&)
{
    if (IsAlive)
        Dead();
}

void BallonBase::DamageSimple(float)
{
    if (IsAlive)
        Dead();
}

void BallonBase::Dead()
{
    if (!IsAlive)
        return;
    // Cleared before Killed fires: a listener that looks for living balloons must find this one
    // gone, and a second hit must not pay again.
    IsAlive = false;
    AddMoney(BaseCoins);
    KillCoinsFlight::FlyFrom(GetTransform().Position());
    Killed.Invoke();
    DeadVisualEfect();
    engine::Haptics::LightImpact();
}

void BallonBase::AddMoney(int sum) { InGameMoneyHelper::IncreseMoneySimple(sum); }

void BallonBase::ShowBurst()
{
    engine::ParticleSystem* burst = ParticlesPop.Get();
    if (!burst)
        return;
    burst->Object().SetActive(true);
    burst->Object().AddComponent<ParticleDestroy>();
}

void BallonBase::DeadVisualEfect()
{
    ShowBurst();
    if (engine::MeshRenderer* mesh = GetComponent<engine::MeshRenderer>())
        mesh->SetEnabled(false);
    if (engine::Collider* collider = GetComponent<engine::Collider>())
        collider->SetEnabled(false);
    HideDecorations();
    // The pay shows 0.5 s after the pop and the object goes 1.5 s after that, about 2 s in all.
    Invoke("EnableText", 0.5f);
}

void BallonBase::HideDecorations()
{
    // String, knot and markings go with the skin: a popped balloon leaves only its burst and its pay.
    const engine::GameObject* burst = ParticlesPop ? &ParticlesPop->Object() : nullptr;
    // Only direct children are compared, so a burst or label nested deeper is hidden along with
    // the child that holds it.
    for (engine::Transform* child : GetTransform().Children())
        if (&child->Owner() != burst && &child->Owner() != TextObject.Get())
            child->Owner().SetActive(false);
}

void BallonBase::EnableText()
{
    if (TextObject)
        TextObject->SetActive(true);
    GetEngine().Destroy(Object(), 1.5f);
}

void BallonBase::Register(engine::Registry& registry)
{
    registry.Component<BallonBase>("BallonBase")
        .Field("IsAlive", &BallonBase::IsAlive)
        .Field("BaseCoins", &BallonBase::BaseCoins)
        .Field("ParticlesPop", &BallonBase::ParticlesPop)
        .Field("text", &BallonBase::text)
        .Field("TextObject", &BallonBase::TextObject)
        .Field("Killed", &BallonBase::Killed)
        .Method("Set", &BallonBase::Set)
        .Method("Dead", &BallonBase::Dead)
        .Method("EnableText", &BallonBase::EnableText);
}

}
