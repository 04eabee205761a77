#pragma once
#include <vector>

#include "game/route/IObjective.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace engine {
class Registry;
class Transform;
}

namespace game {

class EnemyCoin;
class EnemyCoinSpawner;
class HelicopterFlayObjective;
class SyringaSkinData;

// The helicopter finale on the last arena: after the next tap coin runners charge, and the
// helicopter leaves with the player when the time (bought with headshots) runs out, a runner
// arrives or none is left. It never loses and ends the level itself.
class FinishHelicopterObjective : public IObjective {
public:
    std::vector<engine::Ref<EnemyCoin>> Enemy;
    engine::Ref<engine::Transform> LookTransform;
    engine::Ref<EnemyCoinSpawner> Spawner;
    bool EnableInterstitial = false;
    engine::Ref<HelicopterFlayObjective> Helicopter;
    engine::Ref<SyringaSkinData> skin;
    engine::SceneEvent IsOnArena;
    engine::SceneEvent WasFlaying;
    float MinAtackTime = 0.0f;
    float MaxAtackTime = 20.0f;
    float TimePerSiryng = 1.0f;
    float DelayToWin = 2.0f;
    bool EnableTutorialMG = false;

    void Start() override;
    void IsOnThisArena() override;
    glm::vec3 GetPosition() const override;

    void GameStarted();
    void PlayShooting();
    void InitEnemy();
    void SpawnIsFinish();
    void StartSpawn();
    void SetToAtack();
    float GetAtackTime() const;
    float GetRestAtackTime() const;
    void TimeOut();
    void CeckAlivedCharacter();
    void GoFlayOut();
    void SetWinedEnemy();
    void StartEnemyMove();
    void FinishGame();
    void SentFinishGame();

    bool IsOnAtackPosition() const { return IsOnAtackPosition_; }
    bool HasGoneOut() const { return GoOut; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence WaitForTap();

    bool IsOnAtackPosition_ = false;
    float StartAtackTime = 0.0f;
    bool IsStartSpawn = false;
    bool GoOut = false;
    bool arrived_ = false;
    engine::ListenerId startListener_ = 0;
};

}
