/*
 * Finds the prompt shown over the play and the button that answers it. Showing picks one object by
 * a fixed order of kinds, and Answer tells the kind again from that object's components, so
 * nothing is kept between the two calls. Pressing the button is left to the caller.
 */
#include "game/qa/AutoplayBotPrompts.h"

#include "game/offers/InMidGamePowerUpPupUpUI.h"
#include "game/services/OfflineOnlineButtonClicked.h"
#include "game/services/RateUsOwnPupUp.h"
#include "game/services/SdkFront.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/sdk/SdkDialog.h"

namespace game {
namespace {
constexpr const char* kBotOwnRateUsAnswer = "Panel/Yes";
constexpr const char* kBotSdkRateUsAnswer = "Later";
constexpr const char* kBotPrivacyAnswer = "Close";
constexpr const char* kBotTakePowerUp = "Take";
constexpr const char* kBotDeclinePowerUp = "No";

// The power-up is taken when the advert that pays for it can show; else the pop-up would stay.
const char* PowerUpAnswer(const InMidGamePowerUpPupUpUI& popUp)
{
    const engine::Transform* take = popUp.GetTransform().Find(kBotTakePowerUp);
    const bool paid = take && take->Owner().GetComponent<OfflineOnlineButtonClicked>();
    // Without the advert component on Take, the advert state does not matter; with it and no
    // advert ready, the answer is No.
    return !paid || SdkFront::IsRewardedReady() ? kBotTakePowerUp : kBotDeclinePowerUp;
}
}

engine::GameObject* AutoplayBotPrompts::Showing(const engine::Engine& engine)
{
    if (engine::SdkDialog* dialog = engine.FindComponent<engine::SdkDialog>())
        return &dialog->Object();
    if (RateUsOwnPupUp* popUp = engine.FindComponent<RateUsOwnPupUp>())
        return &popUp->Object();
    // A closed offer can still be found in the scene, so it is passed over.
    for (InMidGamePowerUpPupUpUI* offer : engine.FindComponents<InMidGamePowerUpPupUpUI>())
        if (!offer->IsClosed())
            return &offer->Object();
    return nullptr;
}

const engine::Transform* AutoplayBotPrompts::Answer(const engine::GameObject& prompt)
{
    if (prompt.GetComponent<RateUsOwnPupUp>())
        return prompt.GetTransform().Find(kBotOwnRateUsAnswer);
    if (const InMidGamePowerUpPupUpUI* offer = prompt.GetComponent<InMidGamePowerUpPupUpUI>())
        return prompt.GetTransform().Find(PowerUpAnswer(*offer));
    // Whatever is left is treated as an SDK dialog: Later is tried first, then Close, and null
    // comes back when it has neither.
    const engine::Transform* later = prompt.GetTransform().Find(kBotSdkRateUsAnswer);
    return later ? later : prompt.GetTransform().Find(kBotPrivacyAnswer);
}

}
