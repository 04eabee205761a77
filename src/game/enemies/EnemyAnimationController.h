#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Animator;
}

namespace game {

// Does nothing without an animator.
// Bridges an enemy's behaviour to its body animation: walk, attack, win.
class EnemyAnimationController : public engine::Component {
public:
    // Which attack animation plays.
    int CurentAtackType = 0;
    std::string MoveBool = "Move";
    std::string AtackTriger = "Atack";
    std::string WinTriger = "Win";
    engine::Ref<engine::Animator> anim;
    engine::SceneEvent OnAtack;
    engine::SceneEvent OnMove;

    void SetMove();
    void SetAtack();
    void SetWin();

    static void Register(engine::Registry& registry);
};

}
