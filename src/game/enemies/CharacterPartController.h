#pragma once
#include <vector>

#include "game/enemies/BodyPartType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace game {

class Bulet;
class DamagiablePart;
class EnemyPartControllerBase;
class EnemyPartVisualBase;

// One body part of an enemy: its own health, hurt a moment after a dart injects it, with a visual
// health that glides after the true one and swells the part; bursts once when the glide reaches zero.
class CharacterPartController : public engine::Component {
public:
    std::vector<engine::Ref<DamagiablePart>> Parts;
    BodyPartType PartType = BodyPartType::Head;
    float MaxHp = 100.0f;
    float CurentHp = 100.0f;
    float CurentViusalHp = 100.0f;
    bool IsAlive = true;
    engine::Ref<EnemyPartControllerBase> enemy;
    engine::Ref<EnemyPartVisualBase> VisualEfect;
    std::vector<engine::Ref<CharacterPartController>> ConnectedPartController;
    engine::SceneEvent WillDied;
    engine::SceneEvent OnDamaged;

    void Start() override { Init(); }
    void FixedUpdate() override;

    void Init();
    void SetInflareSpeed(float speed) { speedInflare_ = speed; }
    float InflareSpeed() const { return speedInflare_; }
    // True once the part has been hit; the glide of the visual health runs only then.
    bool WasHit() const { return damaged_; }

    void WasDamaged(Bulet& bullet, DamagiablePart& part);
    void SetBulletInside(Bulet& bullet, DamagiablePart& part);
    virtual engine::Sequence DelayDayDamage(float damage);
    void DeadPart(bool WasExternalObject);
    virtual void PrepareForDead() {}
    void DeadPartNoVisualEfects();
    // Damage without a dart kills the whole enemy, whatever the amount.
    void Damage(float Amount);

    static void Register(engine::Registry& registry);

protected:
    void MarkHit() { damaged_ = true; }

private:
    void BurstZones(bool logRemoval);
    void ReportBurst(bool WasExternalObject);

    float speedInflare_ = 2.0f;
    bool damaged_ = false;
};

}
