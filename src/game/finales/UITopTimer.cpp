/*
 * Shows the helicopter objective's remaining attack time on a text, a fill image and an animator.
 * Init() or the scene field supplies the objective, and FixedUpdate() then polls it through
 * Refresh(). Each of the three displays is optional and is skipped when unset.
 */
#include "game/finales/UITopTimer.h"

#include <string>

#include "game/finales/FinishHelicopterObjective.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void UITopTimer::FixedUpdate()
{
    if (Helicopter)
        Refresh();
}

void UITopTimer::Init(FinishHelicopterObjective& helicopter) { Helicopter = &helicopter; }

void UITopTimer::Refresh()
{
    FinishHelicopterObjective* helicopter = Helicopter.Get();
    if (!helicopter)
        return;
    const float rest = helicopter->GetRestAtackTime();
    // The cast drops the fraction, so 4.9 shows as 4 and the whole last second shows as 0.
    if (Text)
        Text->SetText(std::to_string(static_cast<int>(rest)));
    if (FillImg) {
        // No attack time at all (no floor, no headshots) shows an empty bar.
        const float total = helicopter->GetAtackTime();
        FillImg->FillAmount = total > 0.0f ? rest / total : 0.0f;
    }
    // The flags are only ever raised here, so time going back up does not clear them. With the
    // defaults, 3 seconds left sets low_time alone and 1.5 sets both.
    if (engine::Animator* animator = Anim.Get()) {
        if (rest < LowTimeValue)
            animator->SetBool("low_time", true);
        if (rest < EndTimeValue)
            animator->SetBool("end_time", true);
    }
}

void UITopTimer::Register(engine::Registry& registry)
{
    registry.Component<UITopTimer>("UITopTimer")
        .Field("Text", &UITopTimer::Text)
        .Field("LowTimeValue", &UITopTimer::LowTimeValue)
        .Field("EndTimeValue", &UITopTimer::EndTimeValue)
        .Field("Anim", &UITopTimer::Anim)
        .Field("Helicopter", &UITopTimer::Helicopter)
        .Field("FillImg", &UITopTimer::FillImg)
        .Method("Refresh", &UITopTimer::Refresh);
}

}
