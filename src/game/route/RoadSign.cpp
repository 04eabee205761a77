/*
 * Turns the first bullet hit on a sign into one event: Damage pins the bullet to the sign, then
 * Damaged sets the flag, fires OnDamaged and triggers the animation.
 */
#include "game/route/RoadSign.h"

#include "game/shooting/Bulet.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void RoadSign::Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point)
{
    if (WasDamaged_)
        return;
    bulet.GetTransform().SetParent(&GetTransform(), true);
    bulet.DisableBulletFisics();
    Damaged();
}

void RoadSign::Damaged()
{
    // Set before the event, so a listener that causes another hit finds Damage already closed.
    WasDamaged_ = true;
    OnDamaged.Invoke();
    if (anim)
        anim->SetTrigger("hit");
}

void RoadSign::Register(engine::Registry& registry)
{
    registry.Component<RoadSign>("RoadSign")
        .Field("anim", &RoadSign::anim)
        .Field("OnDamaged", &RoadSign::OnDamaged)
        .Method("Damaged", &RoadSign::Damaged);
}

}
