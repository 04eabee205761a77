#include "game/finales/BalonObjective.h"

#include <algorithm>

#include "game/finales/BallonBase.h"
#include "game/finales/FinaleEnd.h"
#include "game/finales/MainUISetter.h"
#include "game/finales/RemaningShootsBalonUI.h"
#include "game/hud/HeadshootCounter.h"
#include "game/services/SdkFront.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

namespace {

void MakeActiveDart(SyringaSkinData* record)
{
    ShootController* controller = ShootController::Instance();
    SyringeSkinSetter* setter = SyringeSkinSetter::Instance();
    if (record && controller && setter)
        setter->Set(*controller, *record);
}

void RefreshDartCounter(int count)
{
    if (RemaningShootsBalonUI* counter = RemaningShootsBalonUI::Instance())
        counter->Refresh(count);
}

}

void BalonObjective::IsOnThisArena()
{
    PlayerIsHere.Invoke();
    Prepare();
}

glm::vec3 BalonObjective::GetPosition() const
{
    return LookTransform ? LookTransform->Position() : GetTransform().Position();
}

void BalonObjective::Prepare()
{
    // A revive finishes the arena again and arrives once more: the finale is armed once.
    if (prepared_)
        return;
    prepared_ = true;
    MakeActiveDart(SkinData.Get());
    RecalculateSyrings();
    if (MainUISetter* display = MainUISetter::Instance()) {
        display->SetToFinish(*this);
        display->EnableMoreDartsUI(*this);
    }
    if (ShootController* controller = ShootController::Instance())
        controller->WasShoted.AddListener(*this, [this] { Shooted(); });
    for (const engine::Ref<BallonBase>& balloon : OllBalons)
        if (balloon)
            balloon->Killed.AddListener(*this, [this] { OnBalonKilled(); });
    // Darts reach the field from the ride: one popped to the last before the player got here would
    // leave the finale waiting for a pop that never comes.
    if (!OllBalons.empty())
        OnBalonKilled();
}

void BalonObjective::RecalculateSyrings()
{
    const int headshots = HeadshootCounter::CurentHeadshoot();
    const int budget = headshots < MinSirings ? MinSirings : std::min(headshots, MaxSirings);
    CurentSirings = budget;
    SiringsNumberWasChanged.Raise(CurentSirings);
}

void BalonObjective::ChangeSirings(int count)
{
    CurentSirings = count;
    SiringsNumberWasChanged.Raise(CurentSirings);
    RefreshDartCounter(CurentSirings);
}

void BalonObjective::Shooted()
{
    ChangeSirings(CurentSirings - 1);
    if (CurentSirings <= 0)
        SiringsWasFinished();
}

void BalonObjective::AddOneSiring()
{
    ChangeSirings(CurentSirings + 1);
    // Darts bought while the finish waits out its delay are darts to throw: play goes on, and the
    // finish comes again when they are spent. Once the finish has begun the level is won as it stands.
    if (finishing_ && CurentSirings > 0 && AnyBalonAlive() && IsInvoking("FinishGame"))
        KeepPlaying();
}

void BalonObjective::KeepPlaying()
{
    CancelInvoke("FinishGame");
    finishing_ = false;
    MakeActiveDart(SkinData.Get());
}

bool BalonObjective::AnyBalonAlive() const
{
    // A balloon whose object is gone has popped.
    return std::any_of(OllBalons.begin(), OllBalons.end(),
                       [](const engine::Ref<BallonBase>& balloon) { return balloon && balloon->IsAlive; });
}

void BalonObjective::OnBalonKilled()
{
    if (AnyBalonAlive())
        return;
    ChangeSirings(0);
    SiringsWasFinished();
}

void BalonObjective::SiringsWasFinished()
{
    // Throws after the last dart and the last balloon popping each end the darts again; the
    // finish is scheduled once, so one interstitial shows and the win comes once.
    if (finishing_)
        return;
    finishing_ = true;
    FinishSyrings.Invoke();
    MakeActiveDart(FinalSkinData.Get());
    if (MainUISetter* display = MainUISetter::Instance())
        display->DisableMoreDartsUI();
    if (SdkFront::IsInterstitialReady() && DelayToWin < 1.5f)
        DelayToWin = 1.5f;
    Invoke("FinishGame", DelayToWin);
}

void BalonObjective::FinishGame()
{
    if (MainUISetter* display = MainUISetter::Instance())
        display->SettleMoreDarts();
    FinaleEnd::Finish(*this, EnableInterstitial);
}

void BalonObjective::SentFinishGame() { FinaleEnd::Finish(*this, false); }

void BalonObjective::Register(engine::Registry& registry)
{
    registry.Component<BalonObjective>("BalonObjective")
        .Inherits<IObjective>()
        .Field("MaxSirings", &BalonObjective::MaxSirings)
        .Field("MinSirings", &BalonObjective::MinSirings)
        .Field("CurentSirings", &BalonObjective::CurentSirings)
        .Field("SkinData", &BalonObjective::SkinData)
        .Field("FinalSkinData", &BalonObjective::FinalSkinData)
        .Field("EnableInterstitial", &BalonObjective::EnableInterstitial)
        .Field("LookTransform", &BalonObjective::LookTransform)
        .Field("FinishSyrings", &BalonObjective::FinishSyrings)
        .Field("PlayerIsHere", &BalonObjective::PlayerIsHere)
        .Field("DelayToWin", &BalonObjective::DelayToWin)
        .Field("OllBalons", &BalonObjective::OllBalons)
        .Method("Prepare", &BalonObjective::Prepare)
        .Method("RecalculateSyrings", &BalonObjective::RecalculateSyrings)
        .Method("Shooted", &BalonObjective::Shooted)
        .Method("AddOneSiring", &BalonObjective::AddOneSiring)
        .Method("OnBalonKilled", &BalonObjective::OnBalonKilled)
        .Method("SiringsWasFinished", &BalonObjective::SiringsWasFinished)
        .Method("FinishGame", &BalonObjective::FinishGame)
        .Method("SentFinishGame", &BalonObjective::SentFinishGame);
}

}
