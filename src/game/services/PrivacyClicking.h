#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// The privacy buttons of a settings screen: the publisher's privacy dialog, terms and policy pages.
class PrivacyClicking : public engine::Component {
public:
    void ClickPrivacy();
    void ClickTermsOfUse();
    void ClickPolicy();

    static void Register(engine::Registry& registry);
};

}
