/*
 * Reads the flag once at Start; a later change shows only when Set is called again.
 */
#include "game/services/VisibleTextAB.h"

#include "game/persistence/GamePrefs.h"

namespace game {

void VisibleTextAB::Start() { Set(); }

void VisibleTextAB::Set() { SetAlpha(GamePrefs::IsVisibleText() ? Visible : NotVisible); }

void VisibleTextAB::SetAlpha(float amount)
{
    if (Text)
        Text->SetAlpha(amount);
}

}
