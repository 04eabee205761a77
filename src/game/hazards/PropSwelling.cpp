/*
 * Holds the swelling step and the effect release as static functions without state of their own.
 * The caller keeps the shown health and passes it by reference.
 */
#include "game/hazards/PropSwelling.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace game {

bool PropSwelling::Drain(float& shown, float actual, float maxHealth, float speed, engine::MeshRenderer* mesh)
{
    // With maxHealth 100 and shown at 40, lost is 0.6 and the weight 60. The last step may carry
    // shown slightly below actual.
    if (shown > actual) {
        shown -= speed * engine::Time::DeltaTime();
        // A prop authored without health reads as fully swollen rather than dividing by zero.
        const float lost = maxHealth > 0.0f ? 1.0f - shown / maxHealth : 1.0f;
        if (mesh)
            mesh->SetBlendShapeWeight(0, lost * 100.0f);
    }
    return shown <= 0.0f;
}

void PropSwelling::SetOff(engine::GameObject* effect)
{
    if (!effect)
        return;
    effect->SetActive(true);
    effect->GetTransform().SetParent(nullptr, true);
}

}
