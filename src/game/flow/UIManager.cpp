/*
 * Swaps screens by activating and deactivating their objects. Each method touches just the screens
 * it names, so the result depends on which ones were showing before.
 */
#include "game/flow/UIManager.h"

#include "game/Instance.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
// A screen left unset is skipped, so a scene may do without some of them.
void Show(const engine::Ref<engine::GameObject>& screen, bool visible)
{
    if (screen)
        screen->SetActive(visible);
}
}

UIManager* UIManager::Instance() { return InstanceOf<UIManager>(); }

void UIManager::Awake() { SetInstance(this); }

// Hides the lose screen too, so play can be shown again after a loss; the win screen is left as it
// is.
void UIManager::PlayGame()
{
    Show(StartUI, false);
    Show(LoseUI, false);
    Show(MainUI, true);
}

void UIManager::SetWin()
{
    Show(MainUI, false);
    Show(WinUI, true);
}

void UIManager::SetLose()
{
    Show(MainUI, false);
    Show(LoseUI, true);
}

void UIManager::Register(engine::Registry& registry)
{
    // The names SetWin and SetLose must stay equal to the strings that Win and Lose pass to
    // Invoke.
    registry.Component<UIManager>("UIManager")
        .Field("StartUI", &UIManager::StartUI)
        .Field("MainUI", &UIManager::MainUI)
        .Field("WinUI", &UIManager::WinUI)
        .Field("LoseUI", &UIManager::LoseUI)
        .Field("DelayToWin", &UIManager::DelayToWin)
        .Field("DelayToLose", &UIManager::DelayToLose)
        .Method("Win", &UIManager::Win)
        .Method("Lose", &UIManager::Lose)
        .Method("PlayGame", &UIManager::PlayGame)
        .Method("SetWin", &UIManager::SetWin)
        .Method("SetLose", &UIManager::SetLose);
}

}
