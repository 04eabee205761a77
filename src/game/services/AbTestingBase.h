#pragma once

#include "platform/core/Component.h"

namespace game {

// Queries over the cached test flags, for the components whose behaviour a test group decides.
class AbTestingBase : public engine::Component {
public:
    static bool ShieldCanDestroy();
    static bool CanShowInMidGamePowerUp();
};

}
