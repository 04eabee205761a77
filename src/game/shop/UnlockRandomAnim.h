#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class ShopItem;

// The shop's random unlock: the locked items flash one after another, quicker each time, and
// the last one to flash is unlocked, selected and put on the syringe. One run at a time. The
// flashes are drawn when the run starts and the last one's skin is saved then, so a paid unlock
// is never lost to a run cut short (the shop closed, a scene reload, the process killed).
class UnlockRandomAnim : public engine::Component {
public:
    std::vector<engine::Ref<ShopItem>> Items;
    float StayOnlineOne = 0.1f;
    float StayDisableOne = 0.1f;
    float TimeMultipler = 1.0f;
    float DownGradeTime = 0.003f;
    int ITerationMin = 3;
    int ITerationMax = 5;
    // Raised with the won skin id.
    engine::Notification<int> WasFinish;
    int ResultId = -1;

    void OnDisable() override;

    // Starts a run over Items; false (nothing starts) while one runs or when Items holds no skin.
    bool UnlockOne(std::function<void(int)> Calback);
    int GetRandomIndex() const;
    void IsFinsih();
    bool IsRunning() const { return running_; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence Animation();
    void PlanFlashes();
    void Finish();

    void ShowFrame(int index, bool shown);

    std::function<void(int)> callback_;
    bool running_ = false;
    // The candidates' skin ids, taken at the start: items may be gone when a cut-short run ends.
    std::vector<int> candidateIds_;
    // Candidate indexes in flash order; the last is the pick.
    std::vector<int> picks_;
    int lastFlashed_ = -1;
};

}
