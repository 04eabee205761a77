/*
 * Moves the callback out on destruction and runs it if set.
 */
#include "game/services/CeckRateUs.h"

namespace game {

void CeckRateUs::OnDestroy()
{
    if (const std::function<void()> close = std::move(OnClose))
        close();
}

}
