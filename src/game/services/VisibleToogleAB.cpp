/*
 * Keeps the toggle and the cached flag in step: the flag sets the toggle at Start, and a player's
 * change is written back.
 */
#include "game/services/VisibleToogleAB.h"

#include "game/persistence/GamePrefs.h"
#include "game/persistence/xPrefs.h"

namespace game {

void VisibleToogleAB::Start()
{
    toggle_ = GetComponent<engine::Toggle>();
    if (!toggle_)
        return;
    Set();
    // Added after Set, and Set does not notify, so neither start-up nor the closing Set in
    // OnToogleChanged stores an override.
    toggle_->ValueChanged.Add(*this, [this](bool value) { OnToogleChanged(value); });
}

// The initial setting tells no one.
void VisibleToogleAB::Set()
{
    if (toggle_)
        toggle_->SetIsOnWithoutNotify(GamePrefs::IsVisibleText());
}

void VisibleToogleAB::OnToogleChanged(bool newValue)
{
    GamePrefs::SetIsVisibleText(newValue);
    xPrefs::SetBool("VisibleTextOverride", newValue);
    xPrefs::SetBool("UseTextOverride", true);
    Set();
}

}
