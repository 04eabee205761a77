/*
 * Runs the random unlock as a planned sequence of flashes. UnlockOne filters the candidates, draws
 * the picks, saves the winner and starts Animation; the run ends in Finish, reached either from
 * the last flash or from OnDisable. picks_ indexes both Items and candidateIds_, so Items must
 * keep its order while a run is on.
 */
#include "game/shop/UnlockRandomAnim.h"

#include <algorithm>

#include "game/persistence/GamePrefs.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "game/shop/ShopItem.h"
#include "platform/core/Random.h"
#include "platform/reflect/Registry.h"

namespace game {

void UnlockRandomAnim::OnDisable()
{
    if (!running_)
        return;
    // The sequence is stopped first so that it cannot reach Finish a second time. The frame is
    // hidden before Finish, which resets lastFlashed_.
    StopAllSequences();
    ShowFrame(lastFlashed_, false);
    Finish();
}

bool UnlockRandomAnim::UnlockOne(std::function<void(int)> Calback)
{
    std::erase_if(Items, [](const engine::Ref<ShopItem>& item) { return !item || !item->IsSeted; });
    if (running_ || Items.empty())
        return false;
    ResultId = -1;
    callback_ = std::move(Calback);
    running_ = true;
    lastFlashed_ = -1;
    candidateIds_.clear();
    for (const engine::Ref<ShopItem>& item : Items)
        candidateIds_.push_back(item->Id);
    // Has to follow the filtering of Items and precede the save, which reads the last pick.
    PlanFlashes();
    // The skin is the player's once paid for: saved before the flashes, so a kill during them keeps it.
    GamePrefs::AddCurentWatchedSkin(candidateIds_[static_cast<std::size_t>(picks_.back())]);
    StartSequence(Animation());
    return true;
}

// The whole run is drawn at its start, in the order the flashes show it; the last flash is the pick.
void UnlockRandomAnim::PlanFlashes()
{
    // At least one flash, whatever the editor says: the last flash is the pick.
    const int flashes = Items.size() <= 2 ? 3 : std::max(1, engine::Random::Range(ITerationMin, ITerationMax));
    picks_.clear();
    // Each draw is independent, so the same item may flash twice in a row.
    for (int i = 0; i < flashes; ++i)
        picks_.push_back(GetRandomIndex());
}

int UnlockRandomAnim::GetRandomIndex() const { return engine::Random::Range(0, static_cast<int>(Items.size())); }

engine::Sequence UnlockRandomAnim::Animation()
{
    co_await engine::EndOfFrame();
    float factor = TimeMultipler;
    for (std::size_t i = 0; i < picks_.size(); ++i) {
        const int pick = picks_[i];
        ResultId = pick;
        lastFlashed_ = pick;
        ShowFrame(pick, true);
        co_await engine::WaitSeconds(StayOnlineOne * factor);
        ShowFrame(pick, false);
        co_await engine::WaitSeconds(StayDisableOne * factor);
        // With the defaults the factors run 1, 1, 0.997, 0.991: the first step takes off nothing,
        // and each later one takes off more than the one before.
        factor -= DownGradeTime * static_cast<float>(i);
    }
    Finish();
}

void UnlockRandomAnim::Finish()
{
    // Cleared before the listeners and the callback run, so that they find the animation idle.
    running_ = false;
    // During the flashes ResultId held an index into Items; from here on it is a skin id.
    ResultId = candidateIds_[static_cast<std::size_t>(picks_.back())];
    lastFlashed_ = -1;
    IsFinsih();
    // Moved out and cleared before the call, so a callback that starts a new run does not have its
    // own callback wiped afterwards.
    std::function<void(int)> callback = std::move(callback_);
    callback_ = nullptr;
    if (callback)
        callback(ResultId);
}

void UnlockRandomAnim::ShowFrame(int index, bool shown)
{
    if (index >= 0 && index < static_cast<int>(Items.size()))
        if (ShopItem* item = Items[static_cast<std::size_t>(index)].Get())
            item->SetSelected(shown);
}

// The unlock itself was saved when the run started.
void UnlockRandomAnim::IsFinsih()
{
    GamePrefs::SetCurentSkin(ResultId);
    SyringeSkinSetter::SelectedSkin(ResultId);
    WasFinish.Raise(ResultId);
}

void UnlockRandomAnim::Register(engine::Registry& registry)
{
    registry.Component<UnlockRandomAnim>("UnlockRandomAnim")
        .Field("Items", &UnlockRandomAnim::Items)
        .Field("StayOnlineOne", &UnlockRandomAnim::StayOnlineOne)
        .Field("StayDisableOne", &UnlockRandomAnim::StayDisableOne)
        .Field("TimeMultipler", &UnlockRandomAnim::TimeMultipler)
        .Field("DownGradeTime", &UnlockRandomAnim::DownGradeTime)
        .Field("ITerationMin", &UnlockRandomAnim::ITerationMin)
        .Field("ITerationMax", &UnlockRandomAnim::ITerationMax)
        .Field("ResultId", &UnlockRandomAnim::ResultId);
}

}
