/*
 * Chooses which offer button to press on the start screen, trying the roulette first and the icon
 * only when the roulette gives no button. The set of answered screens keeps a spin or an icon from
 * being chosen twice in a level, so NewLevel must run between levels.
 */
#include "game/qa/AutoplayOffers.h"

#include "game/offers/PowerUpUIBase.h"
#include "game/offers/StartPWIconClicker.h"
#include "game/services/SdkFront.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace game {
namespace {

PowerUpUIBase* OpenRoulette(engine::Engine& engine)
{
    for (PowerUpUIBase* roulette : engine.FindComponents<PowerUpUIBase>())
        if (roulette->IsActiveAndEnabled())
            return roulette;
    return nullptr;
}

}

void AutoplayOffers::NewLevel()
{
    answered_.clear();
    taken_.clear();
}

const engine::Transform* AutoplayOffers::Answer(engine::Engine& engine, bool adverts)
{
    if (const engine::Transform* press = AnswerRoulette(engine, adverts))
        return press;
    return AnswerIcon(engine, adverts);
}

bool AutoplayOffers::Covering(engine::Engine& engine) const { return OpenRoulette(engine) != nullptr; }

// The free spin or one advert spin; a roulette still open after its advert (not watched) is declined.
const engine::Transform* AutoplayOffers::AnswerRoulette(engine::Engine& engine, bool adverts)
{
    PowerUpUIBase* roulette = OpenRoulette(engine);
    if (!roulette || roulette->IsSpinning())
        return nullptr;
    const engine::Transform& screen = roulette->GetTransform();
    // Free and advert spins share the roulette's address as their key: after a free spin, the
    // advert branch fails too and the next answer is NoThanks.
    if (roulette->ItIsFree && Note(roulette, "roulette:free"))
        return screen.Find("Buttons/Free");
    if (adverts && SdkFront::IsRewardedReady() && Note(roulette, "roulette:advert"))
        return screen.Find("Buttons/Advert");
    // Keyed by the transform, so the refusal is noted even after a spin; the result is ignored,
    // and NoThanks is returned again for as long as the roulette stays open.
    Note(&screen, "roulette:no");
    return screen.Find("NoThanks");
}

// The icon does not cover the start screen: it is pressed once when an advert may pay for it.
const engine::Transform* AutoplayOffers::AnswerIcon(engine::Engine& engine, bool adverts)
{
    if (!adverts || !SdkFront::IsRewardedReady())
        return nullptr;
    // Note comes last in the test because it records: an inactive or taken icon must not be marked
    // as answered.
    for (StartPWIconClicker* icon : engine.FindComponents<StartPWIconClicker>())
        if (icon->IsActiveAndEnabled() && !icon->IsTaken() && Note(icon, "icon:advert"))
            return &icon->GetTransform();
    return nullptr;
}

bool AutoplayOffers::Note(const void* screen, const std::string& answer)
{
    if (!answered_.insert(screen).second)
        return false;
    taken_.push_back(answer);
    return true;
}

}
