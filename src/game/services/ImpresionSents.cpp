/*
 * SentOneTimePerLevel decides which of the two callbacks sends, so the first showing is not logged
 * by both.
 */
#include "game/services/ImpresionSents.h"

#include "game/persistence/GamePrefs.h"
#include "game/services/ClickInvoke.h"

namespace game {

void ImpresionSents::OnEnable()
{
    if (!SentOneTimePerLevel)
        Send();
}

void ImpresionSents::Start()
{
    if (SentOneTimePerLevel)
        Send();
}

void ImpresionSents::Send() const
{
    // Saved level 7 with LevelDiferences -1 is logged as 7.
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVImpresionEvent(Place, GamePrefs::GetCurrentLevel() + LevelDiferences + 1);
}

}
