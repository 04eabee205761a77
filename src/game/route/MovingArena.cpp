/*
 * Decides when an arena is done and announces it. Both a killed objective and the player's arrival
 * lead to CheckFinish(), which goes on through ArenaIsFinish() to CallFinish() once no objective
 * is alive. No finished state is kept, so the same arena can announce its finish more than once,
 * and MovingController sorts out the ones that count.
 */
#include "game/route/MovingArena.h"

#include "game/route/IObjective.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"

namespace game {

void MovingArena::Init()
{
    for (const engine::Ref<IObjective>& objective : Objectives)
        if (objective)
            objective->WasKilled.AddListener(*this, [this] { ObjectiveWasKilled(); });
}

void MovingArena::CheckFinish()
{
    // Empty entries are not counted, so an arena without real objectives finishes as soon as the
    // player arrives.
    if (GetCurentAlived() > 0)
        return;
    ArenaIsFinish();
}

void MovingArena::ArenaIsFinish()
{
    // Fires at the moment of clearing, even when IsDelayed holds back WasFinished and
    // OnFinishedArena.
    NotDelayed.Invoke();
    if (IsDelayed)
        Invoke("CallFinish", Delay);
    else
        CallFinish();
}

void MovingArena::CallFinish()
{
    WasFinished.Invoke();
    OnFinishedArena.Raise(*this);
}

void MovingArena::PlayerIsReached()
{
    PlayerReachedArena.Invoke();
    // An arena cleared from afar has no kill left to trigger its finish, so arrival has to check
    // again. Objectives that finish during the loop below report through ObjectiveWasKilled()
    // instead.
    CheckFinish();
    // A copy: an objective's arrival may change the list (a fork swapping roads).
    const std::vector<engine::Ref<IObjective>> objectives = Objectives;
    for (const engine::Ref<IObjective>& objective : objectives)
        if (objective)
            objective->IsOnThisArena();
    if (EnableInterstitial)
        engine::Log::Info("place FinishArena");
}

glm::vec3 MovingArena::GetLookPoint() const
{
    glm::vec3 sum(0.0f);
    int alive = 0;
    for (const engine::Ref<IObjective>& objective : Objectives)
        if (objective && objective->IsAlive()) {
            sum += objective->GetPosition();
            ++alive;
        }
    // Two living objectives at x = 2 and x = 6 give 4; the test also avoids dividing by zero.
    return alive > 0 ? sum / static_cast<float>(alive) : GetTransform().Position();
}

int MovingArena::GetCurentAlived() const
{
    int alive = 0;
    for (const engine::Ref<IObjective>& objective : Objectives)
        if (objective && objective->IsAlive())
            ++alive;
    return alive;
}

void MovingArena::Register(engine::Registry& registry)
{
    registry.Component<MovingArena>("MovingArena")
        .Field("Objectives", &MovingArena::Objectives)
        .Field("WasFinished", &MovingArena::WasFinished)
        .Field("NotDelayed", &MovingArena::NotDelayed)
        .Field("IsDelayed", &MovingArena::IsDelayed)
        .Field("Delay", &MovingArena::Delay)
        .Field("EnableInterstitial", &MovingArena::EnableInterstitial)
        .Field("CostomArenaId", &MovingArena::CostomArenaId)
        .Field("CostomIdName", &MovingArena::CostomIdName)
        .Field("PlayerReachedArena", &MovingArena::PlayerReachedArena)
        .Method("ObjectiveWasKilled", &MovingArena::ObjectiveWasKilled)
        .Method("CheckFinish", &MovingArena::CheckFinish)
        .Method("ArenaIsFinish", &MovingArena::ArenaIsFinish)
        .Method("CallFinish", &MovingArena::CallFinish)
        .Method("PlayerIsReached", &MovingArena::PlayerIsReached);
}

}
