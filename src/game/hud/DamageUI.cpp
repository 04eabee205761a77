/*
 * Start waits for the level's loaded event, and a short delay later Init subscribes to the
 * player's hit, death and revive events. A hit only fires the animator trigger; death switches the
 * flash and tint off and starts PlayAnim, which fades the dark image in; a revive turns them back
 * on. Independently of those events, FixedUpdate keeps easing the tint's alpha towards the share
 * of health lost.
 */
#include "game/hud/DamageUI.h"

#include <algorithm>
#include <cmath>

#include "game/flow/LevelManager.h"
#include "game/flow/Player.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Image.h"

namespace game {
namespace {
constexpr float kDamageUIInitDelay = 0.2f;
}

void DamageUI::Start()
{
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLoaded.AddListener(*this, [this] { Prepare(); });
}

void DamageUI::Prepare() { Invoke("Init", kDamageUIInitDelay); }

// A level reloaded in the same scene announces itself again: the old subscriptions go first so
// one hit never flashes twice.
void DamageUI::Init()
{
    // With no player yet, nothing is subscribed, and another Init is needed to connect the
    // overlay.
    Player* player = Player::Instance();
    if (!player)
        return;
    Unsubscribe();
    hitListener_ = player->WasHited.Add(*this, [this] { WasDamaged(); });
    deadListener_ = player->WasKilled.Add(*this, [this] { Dead(); });
    reviveListener_ = player->OnRevied.Add(*this, [this] { Revived(); });
}

void DamageUI::OnDestroy() { Unsubscribe(); }

void DamageUI::Unsubscribe()
{
    Player* player = Player::Instance();
    if (!player)
        return;
    player->WasHited.Remove(hitListener_);
    player->WasKilled.Remove(deadListener_);
    player->OnRevied.Remove(reviveListener_);
    // Back to the value the fields start with, so ids that were already removed are not passed to
    // Remove a second time.
    hitListener_ = deadListener_ = reviveListener_ = 0;
}

void DamageUI::WasDamaged()
{
    if (anim)
        anim->SetTrigger("hit");
}

void DamageUI::Dead()
{
    if (anim)
        anim->SetEnabled(false);
    if (imgAnim)
        imgAnim->SetEnabled(false);
    if (DeadImg)
        DeadImg->SetEnabled(true);
    if (anim)
        anim->Object().SetActive(false);
    StartSequence(PlayAnim());
}

void DamageUI::Revived()
{
    if (anim) {
        anim->Object().SetActive(true);
        anim->SetEnabled(true);
    }
    if (imgAnim)
        imgAnim->SetEnabled(true);
    if (!DeadImg)
        return;
    DeadImg->SetEnabled(false);
    engine::Color clear = DeadImg->Color;
    // Only alpha is cleared, so the dark image keeps its colour and the next death fades in from
    // fully transparent.
    clear.a = 0.0f;
    DeadImg->Color = clear;
    if (imgAnim)
        imgAnim->Color = clear;
}

void DamageUI::FixedUpdate()
{
    const Player* player = Player::Instance();
    if (!player || !UseChangeDamageUI || !imgAnim)
        return;
    // A player built without a maximum reads as unhurt rather than dividing by zero.
    const float target = player->MaxHp > 0.0f ? std::abs(1.0f - player->CurentHealth / player->MaxHp) : 0.0f;
    const float alpha = imgAnim->Alpha();
    // Moves a fraction of the remaining gap per step; the clamp keeps a large ChangeSpeed from
    // overshooting. At 30 of 100 health the target is 0.7: with a speed of 5 and a 0.02 s step,
    // alpha goes from 0 to 0.07, while a speed of 100 gives 2, clamped to 1, and jumps straight to
    // 0.7.
    imgAnim->SetAlpha(alpha + (target - alpha) * std::clamp(ChangeSpeed * engine::Time::FixedDeltaTime(), 0.0f, 1.0f));
}

engine::Sequence DamageUI::PlayAnim()
{
    co_await engine::NextFrame();
    float value = 0.0f;
    // The test comes after the write, so the curve is also evaluated at or past 1: steps of 0.4
    // give 0.4, 0.8 and 1.2, then the fade ends. DeadAnimSpeed must be above zero for that to
    // happen.
    do {
        value += engine::Time::DeltaTime() * DeadAnimSpeed;
        co_await engine::EndOfFrame();
        // Checked on each pass, because the image may go away while the sequence is suspended.
        if (DeadImg)
            DeadImg->SetAlpha(DeadAnimCurve.Evaluate(value));
    } while (value < 1.0f);
}

void DamageUI::Register(engine::Registry& registry)
{
    registry.Component<DamageUI>("DamageUI")
        .Field("anim", &DamageUI::anim)
        .Field("DeadAnimSpeed", &DamageUI::DeadAnimSpeed)
        .Field("DeadAnimCurve", &DamageUI::DeadAnimCurve)
        .Field("DeadImg", &DamageUI::DeadImg)
        .Field("imgAnim", &DamageUI::imgAnim)
        .Field("UseChangeDamageUI", &DamageUI::UseChangeDamageUI)
        .Field("ChangeSpeed", &DamageUI::ChangeSpeed)
        .Method("Init", &DamageUI::Init)
        .Method("Prepare", &DamageUI::Prepare);
}

}
