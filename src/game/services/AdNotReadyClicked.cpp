/*
 * Listens to the button on its own object and reports each press as a rewarded-advert click with
 * readiness 0.
 */
#include "game/services/AdNotReadyClicked.h"

#include "game/persistence/GamePrefs.h"
#include "game/services/ClickInvoke.h"
#include "platform/ui/Button.h"

namespace game {

void AdNotReadyClicked::Start()
{
    if (engine::Button* button = GetComponent<engine::Button>())
        button->OnClick.AddListener(*this, [this] { Clicked(); });
}

void AdNotReadyClicked::Clicked()
{
    // With saved level 4 and LevelDiferences -1 the event carries 4 - 1 + 1 = 4.
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->RVClickedEvent(Place, 0, GamePrefs::GetCurrentLevel() + LevelDiferences + 1);
}

}
