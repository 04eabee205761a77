/*
 * Shortens the wait between a dart hit and the health loss from 1 second to 0.1, and plays its
 * feedback from PrepareForDead, which DeadPart calls and DeadPartNoVisualEfects does not.
 */
#include "game/enemies/CharacterPartControllerTNT.h"

#include "game/hud/FeedbackText.h"
#include "platform/reflect/Registry.h"

namespace game {

engine::Sequence CharacterPartControllerTNT::DelayDayDamage(float damage)
{
    co_await engine::WaitSeconds(0.1f);
    CurentHp -= damage;
}

void CharacterPartControllerTNT::PrepareForDead()
{
    if (FeedbackText* feedback = FeedbackText::Instance())
        feedback->PlayTntEnemy();
}

void CharacterPartControllerTNT::Register(engine::Registry& registry)
{
    registry.Component<CharacterPartControllerTNT>("CharacterPartControllerTNT").Inherits<CharacterPartController>();
}

}
