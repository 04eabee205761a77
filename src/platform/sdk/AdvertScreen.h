#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {

// The local SDK's full-screen advert: over everything, a countdown and a close button.
class AdvertScreen : public Component {
public:
    Ref<Text> Countdown;
    Ref<Button> CloseButton;

    // Builds the screen for an advert of this placement; it survives scene loads until closed.
    static AdvertScreen& Create(Engine& engine, const std::string& placement);

    void Start() override;
    void Update() override;
};

// Registers the local SDK's screen type.
void RegisterSdk(Registry& registry);

}
