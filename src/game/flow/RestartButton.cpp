/*
 * Turns one click into an advert request and, from the advert's callback, a reload of scene 0.
 * Start wires the click, and IsLose picks which placement is asked for.
 */
#include "game/flow/RestartButton.h"

#include "game/services/AdPlacements.h"
#include "game/services/SdkFront.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Button.h"

namespace game {

void RestartButton::Start()
{
    if (engine::Button* button = GetComponent<engine::Button>())
        button->OnClick.AddListener(*this, [this] { Click(); });
}

// A second tap while the advert is up would show a second advert and reload twice.
void RestartButton::Click()
{
    if (clicked_)
        return;
    // Set before the advert is requested and not cleared again, so one button instance acts on a
    // single click.
    clicked_ = true;
    // The callback may run after this button is gone; the reference then tests false and nothing
    // is reloaded.
    const engine::Ref<RestartButton> self(this);
    SdkFront::ShowInterstitial(IsLose ? kPlacementFinishLose : kPlacementFinishWin, [self] {
        if (!self)
            return;
        SyringeSkinSetter::LevelIsComplited();
        self->GetEngine().LoadScene(0);
    });
}

void RestartButton::Register(engine::Registry& registry)
{
    registry.Component<RestartButton>("RestartButton").Field("IsLose", &RestartButton::IsLose).Method("Click", &RestartButton::Click);
}

}
