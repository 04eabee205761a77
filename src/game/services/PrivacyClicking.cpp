/*
 * Passes the three button presses straight to the SDK front and makes them callable by name
 * through the registry. It holds no state, and nothing here runs after a dialog or page has
 * closed.
 */
#include "game/services/PrivacyClicking.h"

#include "game/services/SdkFront.h"
#include "platform/reflect/Registry.h"

namespace game {

void PrivacyClicking::ClickPrivacy() { SdkFront::ShowPrivacySettings(nullptr); }

void PrivacyClicking::ClickTermsOfUse() { SdkFront::ShowTermsOfUse(); }

void PrivacyClicking::ClickPolicy() { SdkFront::ShowPrivacyPolicy(); }

void PrivacyClicking::Register(engine::Registry& registry)
{
    registry.Component<PrivacyClicking>("PrivacyClicking")
        .Method("ClickPrivacy", &PrivacyClicking::ClickPrivacy)
        .Method("ClickTermsOfUse", &PrivacyClicking::ClickTermsOfUse)
        .Method("ClickPolicy", &PrivacyClicking::ClickPolicy);
}

}
