/*
 * Plays a roulette card's visual states through tweens and an animator. The roulette calls
 * EnableFrame at each light step, then DisableGm or SetSelected once the light has stopped. A
 * missing Frame or anim skips only its own effect.
 */
#include "game/offers/PowerUpUIItem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace game {

void PowerUpUIItem::EnableFrame(bool enable)
{
    if (!Frame)
        return;
    // A light that changes its mind mid-fade must not be pulled back by the older fade.
    engine::Tweens::Kill(*Frame);
    engine::Tweens::Fade(*Frame, enable ? 1.0f : 0.0f, 0.15f);
}

void PowerUpUIItem::DisableGm()
{
    // Switched off before the shrink, since an animator that drives the scale would overwrite the
    // tween.
    if (anim)
        anim->SetEnabled(false);
    engine::Tweens::Scale(GetTransform(), 0.8f, 0.2f);
}

void PowerUpUIItem::SetSelected()
{
    if (anim)
        anim->SetTrigger("Selected");
}

void PowerUpUIItem::Register(engine::Registry& registry)
{
    registry.Component<PowerUpUIItem>("PowerUpUIItem")
        .Field("anim", &PowerUpUIItem::anim)
        .Field("Frame", &PowerUpUIItem::Frame)
        .Method("EnableFrame", &PowerUpUIItem::EnableFrame)
        .Method("DisableGm", &PowerUpUIItem::DisableGm)
        .Method("SetSelected", &PowerUpUIItem::SetSelected);
}

}
