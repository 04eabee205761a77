#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Registry;
}

namespace game {

class Bulet;
class Enemy;

// The swallow dart: the first enemy it hits shrinks to nothing while the sack on the dart bulges,
// then dies as a bonus kill and the dart bursts away.
class SoskaPowerUp : public engine::Component {
public:
    // Swallow progress per second: it lasts 1 / ChangeScaleSpeed seconds.
    float ChangeScaleSpeed = 1.0f;
    // Blend shape 0 shows the bulge.
    engine::Ref<engine::MeshRenderer> meshSak;
    float MaxValueSack = 300.0f;
    engine::Ref<engine::GameObject> DestroyParticle;

    // Hooks the dart as it is made: a dart may be thrown in the frame it appears.
    void Awake() override;

    void IsInsideEnemy(Enemy& enemy);
    void SetBlendShape(float amount);

    bool IsEnabled() const { return isEnabled_; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence Swallow(engine::Ref<Enemy> enemy);

    engine::Ref<Bulet> curentBullet_;
    engine::Ref<engine::GameObject> copyObject_;
    bool isEnabled_ = false;
};

}
