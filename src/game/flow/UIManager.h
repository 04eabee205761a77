/*
 * Declares the component whose endings come in two steps: Win and Lose only schedule, and SetWin
 * and SetLose change the screens when the delay is over.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Switches the four screens of the game scene: start, playing, win and lose.
class UIManager : public engine::Component {
public:
    static UIManager* Instance();

    engine::Ref<engine::GameObject> StartUI;
    engine::Ref<engine::GameObject> MainUI;
    engine::Ref<engine::GameObject> WinUI;
    engine::Ref<engine::GameObject> LoseUI;
    // Read when Win is called; a later change does not move an ending already scheduled.
    float DelayToWin = 0.0f;
    float DelayToLose = 0.0f;

    void Awake() override;

    void Win() { Invoke("SetWin", DelayToWin); }
    void Lose() { Invoke("SetLose", DelayToLose); }
    void PlayGame();
    void SetWin();
    void SetLose();

    static void Register(engine::Registry& registry);
};

}
