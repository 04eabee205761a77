#include "game/hazards/SaveMeDamage.h"

#include <vector>

#include "game/flow/GameManager.h"
#include "game/shooting/BulletDamageEvent.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

// The hit-volume layer ("NoCollision") that dart probes test, and the default layer darts ignore.
constexpr int kHostageHitLayer = 9;
constexpr int kHostageSafeLayer = 0;

}

void SaveMeDamage::Prepare() { StartSequence(SetUp()); }

// One collider a frame, as the hostage's set-up always has: a dart in the first frames finds
// the colliders not yet converted and passes them by.
engine::Sequence SaveMeDamage::SetUp()
{
    co_await engine::EndOfFrame();
    std::vector<engine::Ref<engine::Collider>> colliders;
    for (engine::Collider* collider : Object().GetComponentsInChildren<engine::Collider>())
        colliders.emplace_back(collider);
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        if (!collider)
            continue;
        engine::GameObject& target = collider->Object();
        target.AddComponent<BulletDamageEvent>();
        target.SetLayer(kHostageHitLayer);
        co_await engine::EndOfFrame();
        if (!collider)
            continue;
        // The newest taker on the object is the one just added (a second set-up adds another).
        std::vector<BulletDamageEvent*> takers = target.GetComponents<BulletDamageEvent>();
        if (takers.empty())
            continue;
        takers.back()->SetParent = true;
        takers.back()->Ondamaged.AddListener(*this, [this] { Dead(); });
    }
}

void SaveMeDamage::Dead()
{
    if (!isAlive_)
        return;
    GameManager* manager = GameManager::Instance();
    // A level already won or lost is over: a late dart sticks and changes nothing.
    if (manager && manager->WasSeted())
        return;
    if (manager)
        manager->Lose();
    for (engine::Collider* collider : Object().GetComponentsInChildren<engine::Collider>())
        collider->Object().SetLayer(kHostageSafeLayer);
    OnDead.Invoke();
    isAlive_ = false;
    if (anim)
        anim->SetEnabled(false);
}

void SaveMeDamage::Register(engine::Registry& registry)
{
    registry.Component<SaveMeDamage>("SaveMeDamage")
        .Field("anim", &SaveMeDamage::anim)
        .Field("OnDead", &SaveMeDamage::OnDead)
        .Method("Prepare", &SaveMeDamage::Prepare)
        .Method("Dead", &SaveMeDamage::Dead);
}

}
