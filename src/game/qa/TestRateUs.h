#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// The QA privacy probe: opens the SDK's privacy settings at once and on every level load, and logs
// the player's privacy region ("IsJuridiction" True/False, "Tipe" + the consent type); its buttons
// open the publisher's rate-us prompt and the game's own rate-us pop-up.
class TestRateUs : public engine::Component {
public:
    void Start() override;

    void Probe();
    void ClickRateUs();
    void ClickRateUsPopUp();

    static void Register(engine::Registry& registry);
};

}
