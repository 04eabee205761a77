#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
class GameObject;
class Registry;
}

namespace game {

class BalonObjective;
class FinishHelicopterObjective;
class MoreBallonsUI;
class UITopTimer;

// The in-level display's switchboard for the finales: the dart counter and more-darts offer of the
// balloon finale, the timer counter and countdown of the helicopter finale.
class MainUISetter : public engine::Component {
public:
    static MainUISetter* Instance();

    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::GameObject> Headshoots;
    engine::Ref<engine::GameObject> TimerHeadshoots;
    engine::Ref<MoreBallonsUI> MoreDartsUI;
    engine::Ref<engine::GameObject> AmmoCounterFinish;
    engine::Ref<engine::GameObject> TimerFinish;
    engine::Ref<UITopTimer> TimerTop;

    void Awake() override;

    void SetToFinish(BalonObjective& objective);
    void SetToFinishHelicopter(FinishHelicopterObjective& helicopter);
    void EnableHelicopterUI();
    void DisableHelicopterFinish();
    void EnableMoreDartsUI(BalonObjective& objective);
    void DisableMoreDartsUI();
    // The finish has begun: darts of a watched advert still flying in are added now.
    void SettleMoreDarts();
    void MoneyIsFinish(BalonObjective& objective);
    void DisableMidCounter() {}

    static void Register(engine::Registry& registry);

private:
    engine::Sequence PlayAnimation(engine::Ref<BalonObjective> objective);
    void Swap();
};

}
