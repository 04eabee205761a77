/*
 * Start shows the current count and subscribes to both of the counter's notifications. Each event
 * goes through Announce to PlayAnim, which waits, launches an icon and leaves RefreshAdd to run
 * when it lands, so the label trails the real count while icons are in the air.
 */
#include "game/hud/HeadshootCounterUI.h"

#include <string>

#include "game/hud/HeadshootAnimationUI.h"
#include "game/hud/HeadshootCounter.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// The icon of a headshot leaves once the "Head" feedback has had its moment; bonus icons leave at once.
constexpr float kHeadshotDelay = 0.5f;
constexpr float kBonusDelay = 0.0f;

}

void HeadshootCounterUI::Start()
{
    Refresh();
    headshots_ = HeadshootCounter::WasHeadshootNumberChanged().Add(
        *this, [this](int amount, glm::vec3 position) { Refresh(amount, position); });
    bonuses_ = HeadshootCounter::WasBonusNumberChanged().Add(
        *this, [this](int amount, glm::vec3 position) { RefreshBonus(amount, position); });
}

void HeadshootCounterUI::OnDestroy()
{
    // The lists belong to the shared counter state and their callbacks hold a raw this, so they
    // have to be taken off before this label goes.
    HeadshootCounter::WasHeadshootNumberChanged().Remove(headshots_);
    HeadshootCounter::WasBonusNumberChanged().Remove(bonuses_);
}

void HeadshootCounterUI::Refresh()
{
    // Reads the live count and not the amount passed with an event, so overlapping flights can't
    // show an old figure. Two quick kills on "+3" make the first landing show "+5", and the second
    // shows the same.
    if (Text)
        Text->SetText("+" + std::to_string(HeadshootCounter::CurentHeadshoot()));
}

void HeadshootCounterUI::Refresh(int amount, const glm::vec3& position) { Announce(position, kHeadshotDelay); }

void HeadshootCounterUI::RefreshBonus(int amount, const glm::vec3& position) { Announce(position, kBonusDelay); }

void HeadshootCounterUI::Announce(const glm::vec3& position, float delay)
{
    // With no icon to wait for, the label updates at once and the delay is skipped.
    if (!AnimationUI) {
        RefreshAdd();
        return;
    }
    // An inactive label starts no flight, and its text stays as it is until a later refresh.
    if (Object().ActiveInHierarchy())
        StartSequence(PlayAnim(position, delay));
}

// The position is taken by value because the sequence resumes after its caller has returned, when
// a reference could be dangling.
engine::Sequence HeadshootCounterUI::PlayAnim(glm::vec3 position, float time)
{
    co_await engine::WaitSeconds(time);
    // The icon may land after this label is gone (the flights can live elsewhere).
    const engine::Ref<HeadshootCounterUI> self(this);
    // Looked up after the wait, since the flight component may have gone in the meantime.
    if (HeadshootAnimationUI* flights = AnimationUI.Get())
        flights->Play(position, [self] {
            if (self)
                self->RefreshAdd();
        });
}

void HeadshootCounterUI::RefreshAdd()
{
    Refresh();
    if (AtAddAnim)
        AtAddAnim->SetTrigger("add");
}

void HeadshootCounterUI::Register(engine::Registry& registry)
{
    registry.Component<HeadshootCounterUI>("HeadshootCounterUI")
        .Field("Text", &HeadshootCounterUI::Text)
        .Field("AtAddAnim", &HeadshootCounterUI::AtAddAnim)
        .Field("AnimationUI", &HeadshootCounterUI::AnimationUI)
        .Method("Refresh", static_cast<void (HeadshootCounterUI::*)()>(&HeadshootCounterUI::Refresh))
        .Method("RefreshAdd", &HeadshootCounterUI::RefreshAdd)
        .Method("PlayDelayed", &HeadshootCounterUI::PlayDelayed);
}

}
