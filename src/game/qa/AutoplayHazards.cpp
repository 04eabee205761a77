#include "game/qa/AutoplayHazards.h"

#include "game/flow/GameManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/assets/AssetDatabase.h"

namespace game {
namespace {

constexpr const char* kHazardBotCatalogue = "shooting/SyringeSkins";
constexpr const char* kHazardBotPowerUpPrefix = "PowerUp";

const SyringeSkinData* HazardBotCatalogue()
{
    if (const SyringeSkinSetter* setter = SyringeSkinSetter::Instance(); setter && setter->Skins)
        return setter->Skins.Get();
    return engine::Assets().Data<SyringeSkinData>(kHazardBotCatalogue).Get();
}

}

bool AutoplayHazards::ChoosePowerUp(int number, std::string& error)
{
    const SyringeSkinData* catalogue = HazardBotCatalogue();
    const int count = catalogue ? static_cast<int>(catalogue->PowerUp.size()) : 0;
    if (!catalogue || !catalogue->PowerUpAt(number - 1)) {
        error = "--power-up needs a number from 1 to " + std::to_string(count) + ", not " + std::to_string(number);
        return false;
    }
    powerUp_ = number - 1;
    return true;
}

// The flow clears the slot as a level starts, so the power-up goes in after that, before the tap.
void AutoplayHazards::GiveWhenWaiting()
{
    GameManager* manager = GameManager::Instance();
    if (powerUp_ < 0 || !manager || !manager->IsWaitingForTap() || givenIn_.Get() == manager)
        return;
    givenIn_ = manager;
    SyringeSkinSetter::SelectPowerUp(powerUp_);
}

void AutoplayHazards::NotePowerUp()
{
    const int index = GamePrefs::GetCurentPowerUp();
    const SyringeSkinData* catalogue = index >= 0 ? HazardBotCatalogue() : nullptr;
    const SyringaSkinData* record = catalogue ? catalogue->PowerUpAt(index) : nullptr;
    if (!record)
        return;
    // The record's key names it: "shooting/skins/PowerUpRocket" → "Rocket".
    const std::string& key = record->Key();
    used_ = key.substr(key.find_last_of('/') + 1);
    if (used_.rfind(kHazardBotPowerUpPrefix, 0) == 0)
        used_.erase(0, std::string(kHazardBotPowerUpPrefix).size());
}

}
