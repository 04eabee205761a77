#pragma once
#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Image;
class Registry;
}

namespace game {

// The full-screen overlay that tells the player they are hurt: a flash on each hit, a tint as deep
// as the health lost, and on death a dark image fading in; a revive clears it.
class DamageUI : public engine::Component {
public:
    // The hit flash, trigger "hit".
    engine::Ref<engine::Animator> anim;
    float DeadAnimSpeed = 1.0f;
    engine::Curve DeadAnimCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Image> DeadImg;
    engine::Ref<engine::Image> imgAnim;
    bool UseChangeDamageUI = true;
    float ChangeSpeed = 100.0f;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Prepare();
    void Init();
    void WasDamaged();
    void Dead();
    void Revived();

    static void Register(engine::Registry& registry);

private:
    engine::Sequence PlayAnim();
    void Unsubscribe();

    engine::ListenerId hitListener_ = 0;
    engine::ListenerId deadListener_ = 0;
    engine::ListenerId reviveListener_ = 0;
};

}
