#include "game/qa/AutoplayBotPrompts.h"

#include "game/services/RateUsOwnPupUp.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/SdkDialog.h"

namespace game {
namespace {
constexpr const char* kBotOwnRateUsAnswer = "Panel/Yes";
constexpr const char* kBotSdkRateUsAnswer = "Later";
constexpr const char* kBotPrivacyAnswer = "Close";
}

engine::GameObject* AutoplayBotPrompts::Showing(const engine::Engine& engine)
{
    if (engine::SdkDialog* dialog = engine.FindComponent<engine::SdkDialog>())
        return &dialog->Object();
    if (RateUsOwnPupUp* popUp = engine.FindComponent<RateUsOwnPupUp>())
        return &popUp->Object();
    return nullptr;
}

const engine::Transform* AutoplayBotPrompts::Answer(const engine::GameObject& prompt)
{
    if (prompt.GetComponent<RateUsOwnPupUp>())
        return prompt.GetTransform().Find(kBotOwnRateUsAnswer);
    const engine::Transform* later = prompt.GetTransform().Find(kBotSdkRateUsAnswer);
    return later ? later : prompt.GetTransform().Find(kBotPrivacyAnswer);
}

}
