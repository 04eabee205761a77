#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
}

namespace game {

class EnemyPartController;

// How an enemy moves after losing limbs: walking, hopping on one leg, or crawling without its pelvis.
enum class CurentMoveType { Simple = 0, Jump = 1, Crowl = 2 };

// Switches the movement animation as body parts burst ("MoveType": 0 walk, 1 hop, rising to 2 crawl).
class EnemyMovingAnimationController : public engine::Component {
public:
    engine::Ref<EnemyPartController> parts;
    engine::Ref<engine::Animator> anim;
    CurentMoveType MoveType = CurentMoveType::Simple;
    engine::SceneEvent OnGoCrowl;

    void Start() override { Init(); }

    void Init();
    void Changed();
    void SetCrowl();
    void SetJump();

    static void Register(engine::Registry& registry);

private:
    engine::Sequence GoCrowlValue();
    void SetMoveTypeValue(float value);
};

}
