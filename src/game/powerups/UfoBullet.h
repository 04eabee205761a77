#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

class Bulet;
class Enemy;

// The UFO dart: the first enemy it hits calls a flying saucer onto that enemy.
class UfoBullet : public engine::Component {
public:
    // The saucer's template, carrying a UfoFlay.
    engine::TemplateKey UfoPrefab;

    // Hooks the dart as it is made: a dart may be thrown in the frame it appears.
    void Awake() override;
    void IsInsideEnemy(Enemy& enemy);

    static void Register(engine::Registry& registry);

private:
    engine::Ref<Bulet> curentBullet_;
    bool isEnabled_ = false;
};

}
