/*
 * Drives the roulette in two phases. While waiting, SimpleChangeIdle and WaithingIddle schedule
 * each other by name to light one card and then none, until NeedToChange turns false. PlayChose,
 * reached after a successful advert or called directly, ends that loop, fixes the result and
 * starts the Spin sequence, which selects the power-up and closes the screen. The flags spinning_,
 * advertShowing_ and closed_ decide which presses and results still count.
 */
#include "game/offers/PowerUpUIBase.h"

#include "game/offers/PowerUpUIItem.h"
#include "game/services/ClickInvoke.h"
#include "game/services/OfflineOnlineButtonClicked.h"
#include "game/services/RewardedAdvert.h"
#include "game/services/SdkFront.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

constexpr int kRouletteCards = 3;
// Matches no card index, so SetFrameId turns every frame off when given it. lit_ starts at the
// same value.
constexpr int kRouletteAllOff = -10;
constexpr const char* kRoulettePlacement = "PowerUp";

struct RouletteNotices {
    engine::Notification<> WasOpened;
    engine::Notification<> WasClosed;
};

// One pair serves all roulettes, so listeners can subscribe without having a screen at hand.
RouletteNotices& Roulette() { return engine::Statics<RouletteNotices>(); }

}

engine::Notification<>& PowerUpUIBase::WasOpened() { return Roulette().WasOpened; }
engine::Notification<>& PowerUpUIBase::WasClosed() { return Roulette().WasClosed; }

void PowerUpUIBase::Start()
{
    WasOpened().Raise();
    SimpleChangeIdle();
    if (ItIsFree) {
        SetFree();
        return;
    }
    if (OflineButtonSetter) {
        OflineButtonSetter->WorkAutomatic = true;
        OflineButtonSetter->Set(SdkFront::IsRewardedReady());
    }
}

void PowerUpUIBase::SetFree()
{
    if (FreeButton)
        FreeButton->SetActive(true);
    if (NormalButton)
        NormalButton->SetActive(false);
    if (NormalNoIntButton)
        NormalNoIntButton->SetActive(false);
}

void PowerUpUIBase::OnClickedAds()
{
    // One advert at a time, and none once the light spins: a second reward would spin twice.
    if (spinning_ || advertShowing_ || closed_)
        return;
    advertShowing_ = AskRewardedAdvert(kRoulettePlacement, *this, &PowerUpUIBase::OnRewardedAdsResult);
}

void PowerUpUIBase::OnRewardedAdsResult(bool isSuccess)
{
    // Cleared before the result is checked, so that after a failed advert the button works again.
    advertShowing_ = false;
    if (!isSuccess || spinning_ || closed_)
        return;
    PlayChose();
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVWatchedEvent(kRoulettePlacement);
}

void PowerUpUIBase::OnClickedNo()
{
    // Leaving while the light spins would take the screen away from a power-up already paid for.
    if (!spinning_)
        Close();
}

void PowerUpUIBase::PlayChose()
{
    if (spinning_ || closed_)
        return;
    spinning_ = true;
    // Ends the idle loop. An idle call already scheduled still fires, but returns at its own check
    // and leaves the spinning light alone.
    NeedToChange = false;
    for (const engine::Ref<engine::GameObject>& hidden : ObjectDisabled)
        if (hidden)
            hidden->SetActive(false);
    // The outcome is fixed before the light moves; the spin only travels to it. The free roulette
    // stops on the card set in SelectedFree.
    const int result = ItIsFree ? SelectedFree : engine::Random::Range(0, kRouletteCards);
    StartSequence(Spin(result));
}

void PowerUpUIBase::SimpleChangeIdle()
{
    if (!NeedToChange)
        return;
    Invoke("WaithingIddle", SpeedAnimChange);
    // The index advances before the card is lit, so from the default 0 the order is 1, 2, 0, 1.
    // Each card stays lit for SpeedAnimChange seconds, then all are dark for as long.
    CurentSetedNumber = CurentSetedNumber >= kRouletteCards - 1 ? 0 : CurentSetedNumber + 1;
    SetFrameId(CurentSetedNumber);
}

void PowerUpUIBase::WaithingIddle()
{
    if (!NeedToChange)
        return;
    Invoke("SimpleChangeIdle", SpeedAnimChange);
    if (CurentSetedNumber > kRouletteCards - 1)
        CurentSetedNumber = 0;
    SetFrameId(kRouletteAllOff);
}

void PowerUpUIBase::SetFrameId(int number)
{
    lit_ = number;
    for (int i = 0; i < kRouletteCards; ++i)
        if (PowerUpUIItem* card = Card(i))
            card->EnableFrame(i == number);
}

// Full rounds over the cards while the spin speeds through the curve, then on to the result.
engine::Sequence PowerUpUIBase::Spin(int result)
{
    float progress = 0.0f;
    int last = 0;
    for (bool cycling = true; cycling;) {
        for (int card = 0; card < kRouletteCards; ++card) {
            // Adds one frame's time per card, not the time waited, so the number of rounds depends
            // on the frame length. At 0.02 s a frame and the default speed of 5, each card adds
            // 0.1; the rounds end at 0.3, 0.6, 0.9 and 1.2, which makes four.
            progress += SpeedAnimation * engine::Time::DeltaTime();
            last = card;
            const float hold = animationcurva.Evaluate(progress);
            SetFrameId(card);
            co_await engine::WaitSeconds(hold);
            SetFrameId(kRouletteAllOff);
            co_await engine::WaitSeconds(hold);
        }
        // Tested only after a whole round, so the light leaves this loop having just shown the
        // last card, and last is 2.
        cycling = progress < 1.0f;
    }
    // The remaining steps share one hold, read at the final progress, so the light no longer
    // changes pace.
    const float hold = animationcurva.Evaluate(progress);
    // With last at 2, result 0 gives the steps 2; result 1 gives 2, 0; result 2 gives 0, 1. The
    // result is not among the steps, because it is lit after them and stays lit.
    const int runOutFrom = last > result ? last : kRouletteCards;
    std::vector<int> steps;
    for (int card = runOutFrom; card < kRouletteCards; ++card)
        steps.push_back(card);
    for (int card = 0; card < result; ++card)
        steps.push_back(card);
    for (int card : steps) {
        SetFrameId(card);
        co_await engine::WaitSeconds(hold);
        SetFrameId(kRouletteAllOff);
        co_await engine::WaitSeconds(hold);
    }
    SetFrameId(result);
    for (int i = 0; i < kRouletteCards; ++i)
        if (PowerUpUIItem* card = Card(i))
            i == result ? card->SetSelected() : card->DisableGm();
    result_ = result;
    // Selected before the pause, so the choice is already made while the winning card is on
    // display.
    SyringeSkinSetter::SelectPowerUp(result);
    co_await engine::WaitSeconds(WaithingAfterChose);
    // Stays true through the pause, so OnClickedNo cannot cut the display of the result short.
    spinning_ = false;
    Close();
}

void PowerUpUIBase::Close()
{
    if (closed_)
        return;
    // Set before the notice goes out, so a listener that calls Close again returns at once and
    // WasClosed is raised once per screen.
    closed_ = true;
    WasClosed().Raise();
    Object().SetActive(false);
}

PowerUpUIItem* PowerUpUIBase::Card(int index) const
{
    // An index beyond Items gives null, as may an unset entry, and callers skip it. A template
    // with fewer than three cards still spins, with dark steps where cards are absent.
    if (index < 0 || index >= static_cast<int>(Items.size()))
        return nullptr;
    return Items[static_cast<std::size_t>(index)].Get();
}

void PowerUpUIBase::Register(engine::Registry& registry)
{
    registry.Component<PowerUpUIBase>("PowerUpUIBase")
        .Field("FreeButton", &PowerUpUIBase::FreeButton)
        .Field("NormalButton", &PowerUpUIBase::NormalButton)
        .Field("NormalNoIntButton", &PowerUpUIBase::NormalNoIntButton)
        .Field("SelectedFree", &PowerUpUIBase::SelectedFree)
        .Field("ItIsFree", &PowerUpUIBase::ItIsFree)
        .Field("animationcurva", &PowerUpUIBase::animationcurva)
        .Field("SpeedAnimation", &PowerUpUIBase::SpeedAnimation)
        .Field("Items", &PowerUpUIBase::Items)
        .Field("ObjectDisabled", &PowerUpUIBase::ObjectDisabled)
        .Field("SpeedAnimChange", &PowerUpUIBase::SpeedAnimChange)
        .Field("NeedToChange", &PowerUpUIBase::NeedToChange)
        .Field("CurentSetedNumber", &PowerUpUIBase::CurentSetedNumber)
        .Field("WaithingAfterChose", &PowerUpUIBase::WaithingAfterChose)
        .Field("OflineButtonSetter", &PowerUpUIBase::OflineButtonSetter)
        .Method("SetFree", &PowerUpUIBase::SetFree)
        .Method("OnClickedAds", &PowerUpUIBase::OnClickedAds)
        .Method("OnClickedNo", &PowerUpUIBase::OnClickedNo)
        .Method("PlayChose", &PowerUpUIBase::PlayChose)
        .Method("SimpleChangeIdle", &PowerUpUIBase::SimpleChangeIdle)
        .Method("WaithingIddle", &PowerUpUIBase::WaithingIddle)
        .Method("SetFrameId", &PowerUpUIBase::SetFrameId)
        .Method("Close", &PowerUpUIBase::Close);
}

}
