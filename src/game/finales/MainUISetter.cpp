/*
 * Switches the level's display between its finale states by showing and hiding objects and firing
 * animator triggers. The objects and the animator are optional references, checked before use, so
 * a scene may leave some unset. A finale calls in with itself as argument, and that reference is
 * passed on to the counter, the timer or the offer that needs to read it.
 */
#include "game/finales/MainUISetter.h"

#include "game/Instance.h"
#include "game/finales/BalonObjective.h"
#include "game/finales/MoreBallonsUI.h"
#include "game/finales/RemaningShootsBalonUI.h"
#include "game/finales/UITopTimer.h"
#include "game/persistence/GamePrefs.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

namespace {

// An unset object is skipped, so callers need no check of their own.
void ShowIf(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

}

MainUISetter* MainUISetter::Instance() { return InstanceOf<MainUISetter>(); }

void MainUISetter::Awake() { SetInstance(this); }

void MainUISetter::Swap()
{
    if (engine::Animator* animator = Anim.Get()) {
        // MoneyIsFinish switches the animator off, so it is switched on again before the trigger.
        animator->SetEnabled(true);
        animator->SetTrigger("swap");
    }
}

void MainUISetter::SetToFinish(BalonObjective& objective)
{
    Swap();
    StartSequence(PlayAnimation(engine::Ref<BalonObjective>(&objective)));
    ShowIf(AmmoCounterFinish, true);
    ShowIf(TimerFinish, false);
}

// Unlocks the dart counter 0.2 s after the swap begins and shows the count as it stands then, not
// as it was at the call.
engine::Sequence MainUISetter::PlayAnimation(engine::Ref<BalonObjective> objective)
{
    co_await engine::WaitSeconds(0.2f);
    RemaningShootsBalonUI* counter = RemaningShootsBalonUI::Instance();
    // Either one may have gone during the wait.
    if (!counter || !objective)
        co_return;
    counter->CanChange = true;
    counter->Refresh(objective->CurentSirings);
}

void MainUISetter::SetToFinishHelicopter(FinishHelicopterObjective& helicopter)
{
    Swap();
    ShowIf(AmmoCounterFinish, false);
    ShowIf(TimerFinish, true);
    // The countdown reads its time from this finale, so it is linked as the timer is shown.
    if (UITopTimer* timer = TimerTop.Get())
        timer->Helicopter = &helicopter;
}

void MainUISetter::EnableHelicopterUI()
{
    ShowIf(Headshoots, false);
    ShowIf(TimerHeadshoots, true);
}

void MainUISetter::DisableHelicopterFinish()
{
    ShowIf(TimerHeadshoots, false);
    if (engine::Animator* animator = Anim.Get())
        animator->SetTrigger("timer_off");
}

// Shows the offer only if GetUseRVBalon allows it and the scene has one; otherwise the finale goes
// on without it.
void MainUISetter::EnableMoreDartsUI(BalonObjective& objective)
{
    MoreBallonsUI* offer = MoreDartsUI.Get();
    if (!GamePrefs::GetUseRVBalon() || !offer)
        return;
    // Set before the object is activated, so the offer already knows its finale when it appears.
    offer->Objective = &objective;
    offer->Object().SetActive(true);
}

void MainUISetter::DisableMoreDartsUI()
{
    if (MoreBallonsUI* offer = MoreDartsUI.Get())
        offer->Disable();
}

void MainUISetter::SettleMoreDarts()
{
    if (MoreBallonsUI* offer = MoreDartsUI.Get())
        offer->PayOwed();
}

// Unlocks and refreshes the counter at once, without the wait in PlayAnimation, then stops the
// animator.
void MainUISetter::MoneyIsFinish(BalonObjective& objective)
{
    if (RemaningShootsBalonUI* counter = RemaningShootsBalonUI::Instance()) {
        counter->CanChange = true;
        counter->Refresh(objective.CurentSirings);
    }
    if (engine::Animator* animator = Anim.Get())
        animator->SetEnabled(false);
}

void MainUISetter::Register(engine::Registry& registry)
{
    registry.Component<MainUISetter>("MainUISetter")
        .Field("Anim", &MainUISetter::Anim)
        .Field("Headshoots", &MainUISetter::Headshoots)
        .Field("TimerHeadshoots", &MainUISetter::TimerHeadshoots)
        .Field("MoreDartsUI", &MainUISetter::MoreDartsUI)
        .Field("AmmoCounterFinish", &MainUISetter::AmmoCounterFinish)
        .Field("TimerFinish", &MainUISetter::TimerFinish)
        .Field("TimerTop", &MainUISetter::TimerTop)
        .Method("EnableHelicopterUI", &MainUISetter::EnableHelicopterUI)
        .Method("DisableHelicopterFinish", &MainUISetter::DisableHelicopterFinish)
        .Method("DisableMoreDartsUI", &MainUISetter::DisableMoreDartsUI)
        .Method("DisableMidCounter", &MainUISetter::DisableMidCounter);
}

}
