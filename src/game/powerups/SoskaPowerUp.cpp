/*
 * Plays a swallow over many frames after a dart's first enemy hit. Awake subscribes to the Bulet
 * on the same object, the hit handler starts the Swallow sequence once, and that shrinks the
 * enemy, bulges the sack, kills the enemy and removes the dart. Enemy and marker are held as
 * engine::Ref and tested again each frame, since either can go away during a wait.
 */
#include "game/powerups/SoskaPowerUp.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "game/enemies/Enemy.h"
#include "game/shooting/Bulet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

const glm::vec3 kSwallowedScale(0.01f);
const glm::vec3 kFullDartScale(1.1f);
// The dart follows the marker down only while the marker is this far above the enemy's origin.
constexpr float kSwallowFollowHeight = 1.2f;
constexpr float kSwallowFollowRate = 20.0f;
constexpr float kSwallowedRemoval = 0.1f;
constexpr float kSwallowDartAfter = 0.2f;

}

void SoskaPowerUp::Awake()
{
    curentBullet_ = GetComponent<Bulet>();
    if (curentBullet_)
        curentBullet_->OnEnemyHited.Add(*this, [this](Enemy& enemy) { IsInsideEnemy(enemy); });
}

void SoskaPowerUp::IsInsideEnemy(Enemy& enemy)
{
    // The flag is never cleared, so one dart swallows one enemy and later hits return here.
    if (isEnabled_)
        return;
    isEnabled_ = true;
    StartSequence(Swallow(engine::Ref<Enemy>(&enemy)));
}

void SoskaPowerUp::SetBlendShape(float amount)
{
    // With the default MaxValueSack of 300, an amount of 0.5 sets weight 150.
    if (meshSak)
        meshSak->SetBlendShapeWeight(0, MaxValueSack * amount);
}

// The enemy is read every frame; if it is removed on the way (another death's removal delay ran
// out) the swallow simply ends with the dart's burst.
engine::Sequence SoskaPowerUp::Swallow(engine::Ref<Enemy> enemy)
{
    co_await engine::EndOfFrame();
    if (!enemy)
        co_return;
    engine::Transform& dart = GetTransform();
    engine::GameObject& marker = GetEngine().CreateObject("HelpSoska");
    marker.GetTransform().SetPositionAndRotation(dart.Position(), dart.Rotation());
    // The marker keeps the hit point on the enemy as it moves and shrinks; the dart is unparented
    // so that no parent's scale multiplies its own.
    marker.GetTransform().SetParent(&enemy->GetTransform(), true);
    copyObject_ = &marker;
    dart.SetParent(nullptr, true);
    const glm::vec3 enemyFrom = enemy->GetTransform().LocalScale();
    const glm::vec3 dartFrom = dart.LocalScale();
    float p = ChangeScaleSpeed * engine::Time::DeltaTime();
    co_await engine::EndOfFrame();
    while (enemy && copyObject_) {
        // At p = 0.5 an enemy of scale 1 is at 1 + (0.01 - 1) * 0.5 = 0.505; the clamp stops a
        // long frame from shrinking it past 0.01.
        const float t = std::clamp(p, 0.0f, 1.0f);
        const glm::vec3 hit = copyObject_->GetTransform().Position();
        // Each frame closes part of the gap: 0.4 of it at 0.02 s, all of it from 0.05 s up, where
        // the clamp prevents overshoot.
        if (enemy->GetTransform().Position().y < hit.y - kSwallowFollowHeight)
            dart.SetPosition(dart.Position() + (hit - dart.Position()) * std::clamp(kSwallowFollowRate * engine::Time::DeltaTime(), 0.0f, 1.0f));
        dart.SetLocalScale(dartFrom + (kFullDartScale - dartFrom) * t);
        SetBlendShape(p);
        enemy->GetTransform().SetLocalScale(enemyFrom + (kSwallowedScale - enemyFrom) * t);
        co_await engine::EndOfFrame();
        // Tested after the wait, so the finished pose gets a frame of its own before the kill.
        if (p >= 1.0f)
            break;
        p += ChangeScaleSpeed * engine::Time::DeltaTime();
    }
    if (enemy) {
        enemy->DestroyCharacterTime = kSwallowedRemoval;
        enemy->DeadBySoska();
    }
    if (DestroyParticle) {
        DestroyParticle->SetActive(true);
        // Unparented so the burst is not destroyed along with the dart below.
        DestroyParticle->GetTransform().SetParent(nullptr, true);
        if (meshSak)
            meshSak->Object().SetActive(false);
    }
    co_await engine::WaitSeconds(kSwallowDartAfter);
    GetEngine().Destroy(Object());
}

void SoskaPowerUp::Register(engine::Registry& registry)
{
    registry.Component<SoskaPowerUp>("SoskaPowerUp")
        .Field("ChangeScaleSpeed", &SoskaPowerUp::ChangeScaleSpeed)
        .Field("meshSak", &SoskaPowerUp::meshSak)
        .Field("MaxValueSack", &SoskaPowerUp::MaxValueSack)
        .Field("DestroyParticle", &SoskaPowerUp::DestroyParticle)
        .Method("SetBlendShape", &SoskaPowerUp::SetBlendShape);
}

}
