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
    StopAllSequences();
    if (lastFlashed_ < 0)
        lastFlashed_ = engine::Random::Range(0, static_cast<int>(candidateIds_.size()));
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
    StartSequence(Animation());
    return true;
}

int UnlockRandomAnim::GetRandomIndex() const { return engine::Random::Range(0, static_cast<int>(Items.size())); }

engine::Sequence UnlockRandomAnim::Animation()
{
    co_await engine::EndOfFrame();
    // At least one flash, whatever the editor says: the last flash is the pick.
    const int flashes = Items.size() <= 2 ? 3 : std::max(1, engine::Random::Range(ITerationMin, ITerationMax));
    float factor = TimeMultipler;
    ResultId = -1;
    for (int i = 0; i < flashes; ++i) {
        const int pick = GetRandomIndex();
        ResultId = pick;
        lastFlashed_ = pick;
        ShowFrame(pick, true);
        co_await engine::WaitSeconds(StayOnlineOne * factor);
        ShowFrame(pick, false);
        co_await engine::WaitSeconds(StayDisableOne * factor);
        factor -= DownGradeTime * static_cast<float>(i);
    }
    Finish();
}

void UnlockRandomAnim::Finish()
{
    running_ = false;
    ResultId = candidateIds_[static_cast<std::size_t>(lastFlashed_)];
    lastFlashed_ = -1;
    IsFinsih();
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

void UnlockRandomAnim::IsFinsih()
{
    GamePrefs::AddCurentWatchedSkin(ResultId);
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
