#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvent.h"

namespace engine {
class Registry;
}

namespace game {

class MultiplerArrowAnimation;

// Sits on the win screen's advert button: the finger going down on it stops the arrow, so the band
// the player saw under the arrow when tapping is the one paid, however long the press lasts.
class ArrowStopOnPress : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<MultiplerArrowAnimation> Arrow;

    void OnPointerDown(const engine::PointerEventData& data) override;

    static void Register(engine::Registry& registry);
};

}
