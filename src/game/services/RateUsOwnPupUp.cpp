/*
 * Both answers end in Close, which runs the callback and then destroys the pop-up's object; a yes
 * asks the SDK front for its prompt first.
 */
#include "game/services/RateUsOwnPupUp.h"

#include "game/services/SdkFront.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void RateUsOwnPupUp::ShowPopUp()
{
    // Checked here as well as in Close, since a second tap would otherwise ask for the prompt
    // again.
    if (closed_)
        return;
    SdkFront::ShowRateUs();
    Close();
}

void RateUsOwnPupUp::ClickedNo() { Close(); }

// Two taps in one frame must not show the win screen twice.
void RateUsOwnPupUp::Close()
{
    if (closed_)
        return;
    // Set before the callback runs, so a callback that calls Close again returns at once.
    closed_ = true;
    if (const std::function<void()> call = std::move(Calback))
        call();
    GetEngine().Destroy(Object());
}

void RateUsOwnPupUp::Set(std::function<void()> call) { Calback = std::move(call); }

void RateUsOwnPupUp::Register(engine::Registry& registry)
{
    registry.Component<RateUsOwnPupUp>("RateUsOwnPupUp")
        .Method("ShowPopUp", &RateUsOwnPupUp::ShowPopUp)
        .Method("ClickedNo", &RateUsOwnPupUp::ClickedNo)
        .Method("Close", &RateUsOwnPupUp::Close);
}

}
