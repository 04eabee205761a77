#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace game {

// The state of the level in the game scene: waiting for the first tap, playing, won, lost, revived.
class GameManager : public engine::Component {
public:
    static GameManager* Instance();
    // Raised right after OnGameStarted.
    static engine::Notification<>& GameWasStarted();

    engine::SceneEvent OnLose;
    engine::SceneEvent OnGameStarted;
    bool IsPlaying = false;
    // For a level placed directly in the scene: act as if a level had been loaded.
    bool TestMode = false;

    void Awake() override;
    void Start() override;

    void InvokeLoadedTest();
    void StartGameWaithing();
    // The tap-to-start rule, for this frame's input.
    bool isStart() const;
    void PlayGame();
    void Win();
    void Lose();
    void Revived();
    bool IsWaitingForTap() const { return IsSequenceRunning(waiting_); }
    // The first tap has started the level.
    bool HasStarted() const { return started_; }
    bool WasSeted() const { return wasSeted_; }
    // The level ended in a win (and was not lost first).
    bool HasWon() const { return won_; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence waitForTap();

    bool wasSeted_ = false;
    bool won_ = false;
    bool started_ = false;
    engine::SequenceId waiting_ = 0;
};

}
