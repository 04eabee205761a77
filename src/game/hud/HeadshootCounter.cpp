/*
 * Keeps a single count for headshots and bonus kills but two listener lists, so a listener can
 * tell the two apart while the total stays shared. Both entry points go through Count.
 */
#include "game/hud/HeadshootCounter.h"

#include "game/persistence/GamePrefs.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {

namespace {

struct HeadshootState {
    int count = 0;
    HeadshootNumberWasChanged headshots;
    HeadshootNumberWasChanged bonuses;
};

HeadshootState& State() { return engine::Statics<HeadshootState>(); }

void Count(HeadshootNumberWasChanged& listeners, const glm::vec3& position)
{
    // Copied before the listeners run, so they all get this event's number even if one of them
    // changes the shared count. A headshot followed by a bonus reports 1, then 2.
    const int count = ++State().count;
    GamePrefs::AddHeadshoots();
    listeners.Raise(count, position);
}

}

int& HeadshootCounter::CurentHeadshoot() { return State().count; }
HeadshootNumberWasChanged& HeadshootCounter::WasHeadshootNumberChanged() { return State().headshots; }
HeadshootNumberWasChanged& HeadshootCounter::WasBonusNumberChanged() { return State().bonuses; }

void HeadshootCounter::AddedHeadshoot(const glm::vec3& position) { Count(State().headshots, position); }
void HeadshootCounter::AddedBonus(const glm::vec3& position) { Count(State().bonuses, position); }

// Clears the count only; both listener lists keep their subscriptions.
void HeadshootCounter::Start() { CurentHeadshoot() = 0; }

void HeadshootCounter::Register(engine::Registry& registry)
{
    registry.Component<HeadshootCounter>("HeadshootCounter");
}

}
