#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace game {

// Bridges an enemy's behaviour to its body animation: walk, attack, win.
class EnemyAnimationController : public engine::Component {
public:
    // Which attack animation plays.
    int CurentAtackType = 0;
    std::string MoveBool = "Move";
    std::string AtackTriger = "Atack";
    std::string WinTriger = "Win";
    engine::SceneEvent OnAtack;
    engine::SceneEvent OnMove;

    void SetMove();
    void SetAtack();
    void SetWin();

    static void Register(engine::Registry& registry);
};

}
