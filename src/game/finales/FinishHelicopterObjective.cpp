/*
 * Drives the finale as a one-way chain: arrival, tap, spawn, attack, fly-out, win. The wave can
 * also be spawned ahead through StartSpawn, and then the tap goes straight to the attack instead
 * of waiting for the spawner's completion. Time-out, a runner's OnWin and the death of the last
 * runner all meet in GoFlayOut, which IsOnAtackPosition_ lets through once. The win follows
 * DelayToWin seconds later by way of FinaleEnd.
 */
#include "game/finales/FinishHelicopterObjective.h"

#include <algorithm>

#include "game/finales/EnemyCoin.h"
#include "game/finales/EnemyCoinSpawner.h"
#include "game/finales/FinaleEnd.h"
#include "game/finales/HelicopterFlayObjective.h"
#include "game/finales/MainUISetter.h"
#include "game/flow/GameManager.h"
#include "game/hud/HeadshootCounter.h"
#include "game/route/MovingController.h"
#include "game/shooting/MachineGunUITutorial.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/reflect/Registry.h"

namespace game {

// The listener id is kept so that GameStarted can take the listener off again after its first
// call.
void FinishHelicopterObjective::Start()
{
    if (GameManager* manager = GameManager::Instance())
        startListener_ = manager->OnGameStarted.AddListener(*this, [this] { GameStarted(); });
}

void FinishHelicopterObjective::GameStarted()
{
    if (MainUISetter* display = MainUISetter::Instance())
        display->EnableHelicopterUI();
    if (GameManager* manager = GameManager::Instance())
        manager->OnGameStarted.RemoveListener(startListener_);
}

// The LookTransform is optional; without one the objective's own position is used.
glm::vec3 FinishHelicopterObjective::GetPosition() const
{
    return LookTransform ? LookTransform->Position() : GetTransform().Position();
}

void FinishHelicopterObjective::IsOnThisArena()
{
    // A revive finishes the arena and arrives again: the finale starts once.
    if (arrived_)
        return;
    arrived_ = true;
    ShootController* controller = ShootController::Instance();
    SyringeSkinSetter* setter = SyringeSkinSetter::Instance();
    // The dart skin changes only if a skin is set and both the controller and the setter exist;
    // otherwise the finale goes on with the current one.
    if (skin && controller && setter)
        setter->Set(*controller, *skin);
    if (EnableTutorialMG)
        MachineGunUITutorial::EnableUI();
    IsOnArena.Invoke();
    if (MainUISetter* display = MainUISetter::Instance())
        display->SetToFinishHelicopter(*this);
    StartSequence(WaitForTap());
}

engine::Sequence FinishHelicopterObjective::WaitForTap()
{
    // A finger still down on arrival has to lift and land again.
    while (engine::Input::GetMouseButton(0))
        co_await engine::EndOfFrame();
    while (!engine::Input::GetMouseButton(0))
        co_await engine::EndOfFrame();
    PlayShooting();
    co_await engine::EndOfFrame();
}

// With a wave asked for ahead the attack starts here; otherwise InitEnemy spawns one and
// SpawnIsFinish starts the attack when it is complete.
void FinishHelicopterObjective::PlayShooting()
{
    if (IsStartSpawn)
        SetToAtack();
    else
        InitEnemy();
    MachineGunUITutorial::DisableUI();
}

void FinishHelicopterObjective::InitEnemy()
{
    // SpawnIsFinish appends to this list, so it is emptied first to hold one wave.
    Enemy.clear();
    if (EnemyCoinSpawner* spawner = Spawner.Get()) {
        // The spawner works over several frames and may finish after this objective is gone, hence
        // the Ref checked in the callback.
        const engine::Ref<FinishHelicopterObjective> self(this);
        spawner->Spawn([self] {
            if (self)
                self->SpawnIsFinish();
        });
        return;
    }
    // No spawner: an attack with no runners, which ends by time-out.
    SpawnIsFinish();
}

// Takes over the spawner's runners and listens to each: one arriving ends the attack at once, one
// dying only prompts a count of those left.
void FinishHelicopterObjective::SpawnIsFinish()
{
    if (EnemyCoinSpawner* spawner = Spawner.Get())
        Enemy.insert(Enemy.end(), spawner->List.begin(), spawner->List.end());
    for (const engine::Ref<EnemyCoin>& runner : Enemy) {
        if (!runner)
            continue;
        runner->OnWin.AddListener(*this, [this] { GoFlayOut(); });
        runner->WasDead.AddListener(*this, [this] { CeckAlivedCharacter(); });
    }
    // A wave spawned ahead stops here and stands ready; its attack waits for the tap.
    if (!IsStartSpawn)
        SetToAtack();
}

void FinishHelicopterObjective::StartSpawn()
{
    // The earlier arena is reached again after a revive: one wave only.
    if (IsStartSpawn)
        return;
    // Set before InitEnemy because, with no spawner, SpawnIsFinish runs inside that call and reads
    // the flag; set later, the attack would start on the earlier arena without a tap.
    IsStartSpawn = true;
    InitEnemy();
}

// Starts the attack once. GoOut also bars a call that comes after the fly-out, which would
// otherwise set the runners moving and arm a second time-out.
void FinishHelicopterObjective::SetToAtack()
{
    if (IsOnAtackPosition_ || GoOut)
        return;
    IsOnAtackPosition_ = true;
    StartEnemyMove();
    StartAtackTime = engine::Time::RealtimeSinceStartup();
    Invoke("TimeOut", GetAtackTime());
}

// Each headshot adds TimePerSiryng seconds to MinAtackTime, up to MaxAtackTime. With the defaults
// 0, 1 and 20, seven headshots give 7 s, thirty give 20 s and none gives 0 s.
float FinishHelicopterObjective::GetAtackTime() const
{
    return std::min(MaxAtackTime, MinAtackTime + TimePerSiryng * static_cast<float>(HeadshootCounter::CurentHeadshoot()));
}

// Reads zero once the helicopter has left, the whole attack time before the attack, and the
// remainder during it: started at 100 with 7 s, it gives 3 at 104 and stays at 0 from 107 on.
float FinishHelicopterObjective::GetRestAtackTime() const
{
    if (GoOut)
        return 0.0f;
    if (!IsOnAtackPosition_)
        return GetAtackTime();
    return std::max(0.0f, StartAtackTime + GetAtackTime() - engine::Time::RealtimeSinceStartup());
}

// The delayed call is not cancelled when the attack ends early, so one arriving late has to find
// the flag down and do nothing.
void FinishHelicopterObjective::TimeOut()
{
    if (IsOnAtackPosition_)
        GoFlayOut();
}

// Runs on each runner's death. Deaths before the attack are ignored, and a runner whose Ref is
// empty counts as dead.
void FinishHelicopterObjective::CeckAlivedCharacter()
{
    if (!IsOnAtackPosition_)
        return;
    const bool anyAlive = std::any_of(Enemy.begin(), Enemy.end(),
                                      [](const engine::Ref<EnemyCoin>& runner) { return runner && runner->isAlive; });
    if (!anyAlive)
        GoFlayOut();
}

void FinishHelicopterObjective::GoFlayOut()
{
    if (!IsOnAtackPosition_)
        return;
    // Both flags change before the runners are told they won: a win can raise OnWin, which leads
    // back into this method and must return at the check above.
    IsOnAtackPosition_ = false;
    GoOut = true;
    SetWinedEnemy();
    // The rig's spline movement stops before the helicopter takes it aboard, so the two do not
    // both steer it.
    if (MovingController* mover = MovingController::Instance())
        mover->DisableSplineMove();
    if (HelicopterFlayObjective* helicopter = Helicopter.Get())
        helicopter->Flay({});
    // The win is scheduled whether or not a helicopter is set, so the level still ends without
    // one.
    Invoke("FinishGame", DelayToWin);
    WasFlaying.Invoke();
    if (MainUISetter* display = MainUISetter::Instance())
        display->DisableHelicopterFinish();
}

void FinishHelicopterObjective::SetWinedEnemy()
{
    // Copied: a runner's win raises listeners that may walk the list again.
    const std::vector<engine::Ref<EnemyCoin>> runners = Enemy;
    for (const engine::Ref<EnemyCoin>& runner : runners)
        if (runner)
            runner->Win();
}

void FinishHelicopterObjective::StartEnemyMove()
{
    for (const engine::Ref<EnemyCoin>& runner : Enemy)
        if (runner)
            runner->SetToMove();
}

// The timed ending, which shows an interstitial first if EnableInterstitial is set.
void FinishHelicopterObjective::FinishGame() { FinaleEnd::Finish(*this, EnableInterstitial); }

// Ends the finale right away and without an advert, whatever EnableInterstitial says.
void FinishHelicopterObjective::SentFinishGame() { FinaleEnd::Finish(*this, false); }

// "TimeOut" and "FinishGame" are also the strings handed to Invoke above, so a rename has to keep
// the spellings equal.
void FinishHelicopterObjective::Register(engine::Registry& registry)
{
    registry.Component<FinishHelicopterObjective>("FinishHelicopterObjective")
        .Inherits<IObjective>()
        .Field("Enemy", &FinishHelicopterObjective::Enemy)
        .Field("LookTransform", &FinishHelicopterObjective::LookTransform)
        .Field("Spawner", &FinishHelicopterObjective::Spawner)
        .Field("EnableInterstitial", &FinishHelicopterObjective::EnableInterstitial)
        .Field("Helicopter", &FinishHelicopterObjective::Helicopter)
        .Field("skin", &FinishHelicopterObjective::skin)
        .Field("IsOnArena", &FinishHelicopterObjective::IsOnArena)
        .Field("WasFlaying", &FinishHelicopterObjective::WasFlaying)
        .Field("MinAtackTime", &FinishHelicopterObjective::MinAtackTime)
        .Field("MaxAtackTime", &FinishHelicopterObjective::MaxAtackTime)
        .Field("TimePerSiryng", &FinishHelicopterObjective::TimePerSiryng)
        .Field("DelayToWin", &FinishHelicopterObjective::DelayToWin)
        .Field("EnableTutorialMG", &FinishHelicopterObjective::EnableTutorialMG)
        .Method("GameStarted", &FinishHelicopterObjective::GameStarted)
        .Method("PlayShooting", &FinishHelicopterObjective::PlayShooting)
        .Method("InitEnemy", &FinishHelicopterObjective::InitEnemy)
        .Method("SpawnIsFinish", &FinishHelicopterObjective::SpawnIsFinish)
        .Method("StartSpawn", &FinishHelicopterObjective::StartSpawn)
        .Method("SetToAtack", &FinishHelicopterObjective::SetToAtack)
        .Method("TimeOut", &FinishHelicopterObjective::TimeOut)
        .Method("CeckAlivedCharacter", &FinishHelicopterObjective::CeckAlivedCharacter)
        .Method("GoFlayOut", &FinishHelicopterObjective::GoFlayOut)
        .Method("SetWinedEnemy", &FinishHelicopterObjective::SetWinedEnemy)
        .Method("StartEnemyMove", &FinishHelicopterObjective::StartEnemyMove)
        .Method("FinishGame", &FinishHelicopterObjective::FinishGame)
        .Method("SentFinishGame", &FinishHelicopterObjective::SentFinishGame);
}

}
