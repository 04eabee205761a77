#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Animator;
class Ragdoll;
}

namespace game {

class CharacterPartController;

// The body parts of one enemy taken together: decides from the parts still alive whether the enemy
// lives, and carries out its death (tell listeners, stop the animation, go limp, burst the rest).
class EnemyPartControllerBase : public engine::Component {
public:
    engine::Ref<CharacterPartController> Head;
    engine::Ref<engine::Animator> anim;
    bool Alive = true;
    engine::SceneEvent WasKilled;
    engine::Ref<engine::Ragdoll> pupet;
    engine::SceneEvent WasRefreshed;
    float TimeDead = 5.0f;

    virtual bool HaveLegs() const { return true; }
    virtual bool HaveTaze() const { return true; }
    virtual bool CanAtack() const { return HaveTaze(); }
    // A part of this set has burst; WasExternalObject when an outside object destroyed it.
    virtual void RefreshPart(bool WasExternalObject) {}
    virtual void DeadCharacter();
    // Death by damage without a dart: counts a bonus kill where the enemy stands.
    virtual void SimpleDamageDeadCharacter();
    virtual void FastDeadCharacter() { EnemyPartControllerBase::DeadCharacter(); }
    // Until its arena starts the enemy stands still: its bones sleep and its animation holds, so a
    // level's waiting crowd costs next to nothing. Anything that touches it (a hit, a push, a
    // contact, damage to a part) wakes it, as does WakeUp.
    void Rest();
    void WakeUp();
    bool IsResting() const { return resting_; }

    void FixedUpdate() override;

    static void Register(engine::Registry& registry);

protected:
    // Rebuilds the ragdoll after a survivable burst.
    void RebuildRagdoll();

private:
    bool resting_ = false;
};

}
