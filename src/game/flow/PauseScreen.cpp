#include "game/flow/PauseScreen.h"

#include "game/Instance.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/reflect/Registry.h"

namespace game {

PauseScreen* PauseScreen::Instance() { return InstanceOf<PauseScreen>(); }

void PauseScreen::Awake()
{
    SetInstance(this);
    ShowPanel(false);
}

// The level's finale displays join the HUD after the panel; drawn later, they would sit on top of it.
void PauseScreen::Start()
{
    if (!Panel)
        return;
    engine::Transform& panel = Panel->GetTransform();
    if (const engine::Transform* parent = panel.Parent())
        panel.SetSiblingIndex(parent->ChildCount());
}

void PauseScreen::OnEnable()
{
    focusListener_ = engine::Application::Current().Paused.Add(*this, [this](bool lost) {
        if (lost)
            Pause();
    });
}

void PauseScreen::OnDisable()
{
    engine::Application::Current().Paused.Remove(focusListener_);
    // The HUD going away (a win, a death) must not leave the game frozen behind it.
    Resume();
}

void PauseScreen::OnDestroy() { Resume(); }

void PauseScreen::Update()
{
    if (!engine::Input::GetBackDown())
        return;
    if (paused_)
        Resume();
    else
        Pause();
}

// A game already frozen by a pop-up or the QA menu is theirs to give back: a pause on top would
// find 0 and hand a frozen game back on resume, after the pop-up had let the game run behind it.
void PauseScreen::Pause()
{
    if (paused_ || engine::Time::TimeScale() == 0.0f)
        return;
    paused_ = true;
    foundTimeScale_ = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    ShowPanel(true);
}

void PauseScreen::Resume()
{
    if (!paused_)
        return;
    paused_ = false;
    engine::Time::SetTimeScale(foundTimeScale_);
    ShowPanel(false);
}

// The next scene starts at normal speed whatever was slowed or frozen when the pause began.
void PauseScreen::Restart()
{
    paused_ = false;
    engine::Time::SetTimeScale(1.0f);
    GetEngine().LoadScene(0);
}

void PauseScreen::ShowPanel(bool visible)
{
    if (Panel)
        Panel->SetActive(visible);
}

void PauseScreen::Register(engine::Registry& registry)
{
    registry.Component<PauseScreen>("PauseScreen")
        .Field("Panel", &PauseScreen::Panel)
        .Method("Pause", &PauseScreen::Pause)
        .Method("Resume", &PauseScreen::Resume)
        .Method("Restart", &PauseScreen::Restart);
}

}
