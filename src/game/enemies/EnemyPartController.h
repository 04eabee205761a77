#pragma once
#include "game/enemies/EnemyPartControllerBase.h"

namespace game {

// A humanoid's part set: it dies when its head or body bursts, or when it has lost a leg and
// both forearms; losing both legs costs it its pelvis too.
class EnemyPartController : public EnemyPartControllerBase {
public:
    engine::Ref<CharacterPartController> LHand;
    engine::Ref<CharacterPartController> LForeArm;
    engine::Ref<CharacterPartController> RHand;
    engine::Ref<CharacterPartController> RForeArm;
    engine::Ref<CharacterPartController> RLeg;
    engine::Ref<CharacterPartController> LLeg;
    engine::Ref<CharacterPartController> Body;
    engine::Ref<CharacterPartController> Taze;

    void Start() override { Init(); }

    void Init();
    bool IsAlive() const;
    bool HaveLegs() const override;
    bool HaveTaze() const override;
    void RefreshPart(bool WasExternalObject) override;
    void CeckingToDestroyMore();
    void DeadCharacter() override;
    void FastDeadCharacter() override;
    void GoKillAnotherParts();

    static void Register(engine::Registry& registry);
};

}
