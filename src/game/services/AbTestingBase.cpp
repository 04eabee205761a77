/*
 * Forwards the test-flag queries to GamePrefs and keeps no copy of its own.
 */
#include "game/services/AbTestingBase.h"

#include "game/persistence/GamePrefs.h"

namespace game {

bool AbTestingBase::ShieldCanDestroy() { return GamePrefs::GetCanDestroyShield(); }
bool AbTestingBase::CanShowInMidGamePowerUp() { return GamePrefs::GetCanShowInMidPW(); }

}
