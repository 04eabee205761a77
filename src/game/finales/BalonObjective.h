#pragma once
#include <vector>

#include "game/route/IObjective.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Registry;
class Transform;
}

namespace game {

class BallonBase;
class SyringaSkinData;

// The balloon finale on the last arena: as many darts as the level's headshots (between a floor
// and a ceiling), balloons that pay into the run, and the win once the darts or the balloons are
// gone. It ends the level itself and never reports itself finished to its arena.
class BalonObjective : public IObjective {
public:
    int MaxSirings = 10;
    int MinSirings = 3;
    int CurentSirings = 0;
    engine::Ref<SyringaSkinData> SkinData;
    engine::Ref<SyringaSkinData> FinalSkinData;
    bool EnableInterstitial = true;
    engine::Notification<int> SiringsNumberWasChanged;
    engine::Ref<engine::Transform> LookTransform;
    engine::SceneEvent FinishSyrings;
    engine::SceneEvent PlayerIsHere;
    float DelayToWin = 1.0f;
    std::vector<engine::Ref<BallonBase>> OllBalons;

    void IsOnThisArena() override;
    glm::vec3 GetPosition() const override;

    void Prepare();
    void RecalculateSyrings();
    void Shooted();
    void AddOneSiring();
    void OnBalonKilled();
    void SiringsWasFinished();
    void FinishGame();
    void SentFinishGame();
    // The darts are spent or the balloons gone: the finish is under way.
    bool IsFinishing() const { return finishing_; }

    static void Register(engine::Registry& registry);

private:
    void ChangeSirings(int count);
    void KeepPlaying();
    bool AnyBalonAlive() const;

    bool prepared_ = false;
    bool finishing_ = false;
};

}
