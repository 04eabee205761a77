#pragma once
#include "game/offers/InMidGamePowerUpPupUpUI.h"
#include "platform/core/Component.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

class SyringaSkinData;

// The main scene's maker of screens that appear on demand: the power-up pop-ups and the machine
// gun's aim marker and tutorial overlay.
class AucsiliarUICaller : public engine::Component {
public:
    static AucsiliarUICaller* Instance();

    engine::TemplateKey InMidGamePowerUp;
    engine::TemplateKey FreePopUp;
    engine::TemplateKey MachineGunAimUI;
    engine::TemplateKey MachineGunTutorialUI;

    void Awake() override;

    // Each returns the pop-up made, or null when its template cannot be built.
    InMidGamePowerUpPupUpUI* ShowInMidGamePowerUp(SyringaSkinData& data, CloseEvents onClose);
    InMidGamePowerUpPupUpUI* ShowInMidGamePowerUpFree(SyringaSkinData& data, CloseEvents onClose);
    // With the template's own record.
    InMidGamePowerUpPupUpUI* ShowInMidGamePowerUp();
    void LoadMachineGunUIAim();
    void LoadMachineGunTutorial();

    static void Register(engine::Registry& registry);

private:
    void ShowInMidGamePowerUpByName() { ShowInMidGamePowerUp(); }
    InMidGamePowerUpPupUpUI* MakePopUp(const engine::TemplateKey& key, SyringaSkinData* data, CloseEvents onClose);
    engine::GameObject* MakeScreen(const engine::TemplateKey& key);
};

}
