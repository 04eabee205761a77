/*
 * Runs a launcher's cycle of fire, wait and reload around one reference, CurentPullet. Shoot
 * launches the loaded rocket, empties the reference and schedules PrepareNextBullet, which fills
 * it again from the prefab. The next shot waits for another call to Shoot, since reloading fires
 * nothing.
 */
#include "game/hazards/EnemyRpg.h"

#include "game/enemies/Enemy.h"
#include "game/hazards/PturBullet.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Registry.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void EnemyRpg::Start()
{
    if (!refEnemy)
        refEnemy = GetComponentInParent<Enemy>();
}

// A dead shooter fires no more: its launcher stays in the scene until its body goes.
void EnemyRpg::Shoot()
{
    if (refEnemy && !refEnemy->isAlive)
        return;
    if (PturBullet* rocket = CurentPullet.Get()) {
        rocket->Shoot(refEnemy.Get());
        if (FireParticles)
            FireParticles->Play();
        // The launched rocket now steers itself; letting go of it here is what allows
        // PrepareNextBullet to load another.
        CurentPullet = nullptr;
        if (rig)
            rig->AddForce(Force, engine::ForceMode::Impulse);
    }
    // Scheduled even when nothing was loaded, so firing an empty launcher still brings a rocket.
    Invoke("PrepareNextBullet", Delay);
}

void EnemyRpg::PrepareNextBullet()
{
    // Several shots within Delay schedule several reloads; the first to succeed fills the launcher
    // and the others stop here.
    if (CurentPullet || ProjectilePrefab.Key.empty())
        return;
    engine::GameObject* copy = engine::Assets().Instantiate(ProjectilePrefab, InitPoint.Get());
    CurentPullet = copy ? copy->GetComponent<PturBullet>() : nullptr;
}

void EnemyRpg::Register(engine::Registry& registry)
{
    registry.Component<EnemyRpg>("EnemyRpg")
        .Field("ProjectilePrefab", &EnemyRpg::ProjectilePrefab)
        .Field("InitPoint", &EnemyRpg::InitPoint)
        .Field("FireParticles", &EnemyRpg::FireParticles)
        .Field("CurentPullet", &EnemyRpg::CurentPullet)
        .Field("Delay", &EnemyRpg::Delay)
        .Field("Force", &EnemyRpg::Force)
        .Field("rig", &EnemyRpg::rig)
        .Field("refEnemy", &EnemyRpg::refEnemy)
        .Method("Shoot", &EnemyRpg::Shoot)
        .Method("PrepareNextBullet", &EnemyRpg::PrepareNextBullet);
}

}
