/*
 * Turns gameplay calls into animator triggers on a single label. PlayHead first passes the
 * headshot to HeadshootCounter, which does the counting, while both explosion calls end in the
 * same "Boom" trigger and count nothing.
 */
#include "game/hud/FeedbackText.h"

#include "game/Instance.h"
#include "game/hud/HeadshootCounter.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/Registry.h"

namespace game {

FeedbackText* FeedbackText::Instance() { return InstanceOf<FeedbackText>(); }

void FeedbackText::Awake()
{
    SetInstance(this);
    // The accessor returns a reference to the shared count, so this assignment resets it for all
    // its readers.
    HeadshootCounter::CurentHeadshoot() = 0;
}

void FeedbackText::PlayHead(const glm::vec3& Position)
{
    HeadshootCounter::AddedHeadshoot(Position);
    Trigger("Head");
}

void FeedbackText::PlayBabum() { Trigger("Boom"); }

void FeedbackText::PlayTntEnemy() { PlayBabum(); }

void FeedbackText::Trigger(const char* name)
{
    if (anim)
        anim->SetTrigger(name);
}

void FeedbackText::Register(engine::Registry& registry)
{
    registry.Component<FeedbackText>("FeedbackText")
        .Field("anim", &FeedbackText::anim)
        .Method("PlayBabum", &FeedbackText::PlayBabum)
        .Method("PlayTntEnemy", &FeedbackText::PlayTntEnemy);
}

}
