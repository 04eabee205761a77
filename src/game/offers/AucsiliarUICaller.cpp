/*
 * Builds on-demand screens from template keys and, for pop-ups, fills in the record and close
 * callback before handing them back. The show and load calls all end in MakeScreen, which
 * instantiates the template; the pop-up ones pass through MakePopUp, which also requires the
 * pop-up component on the new object. Awake stores this object as the instance that other code
 * reaches through Instance().
 */
#include "game/offers/AucsiliarUICaller.h"

#include "game/Instance.h"
#include "game/shooting/SyringaSkinData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"

namespace game {

AucsiliarUICaller* AucsiliarUICaller::Instance() { return InstanceOf<AucsiliarUICaller>(); }

void AucsiliarUICaller::Awake() { SetInstance(this); }

InMidGamePowerUpPupUpUI* AucsiliarUICaller::ShowInMidGamePowerUp(SyringaSkinData& data, CloseEvents onClose)
{
    return MakePopUp(InMidGamePowerUp, &data, std::move(onClose));
}

InMidGamePowerUpPupUpUI* AucsiliarUICaller::ShowInMidGamePowerUpFree(SyringaSkinData& data, CloseEvents onClose)
{
    return MakePopUp(FreePopUp, &data, std::move(onClose));
}

InMidGamePowerUpPupUpUI* AucsiliarUICaller::ShowInMidGamePowerUp() { return MakePopUp(InMidGamePowerUp, nullptr, {}); }

void AucsiliarUICaller::LoadMachineGunUIAim() { MakeScreen(MachineGunAimUI); }

void AucsiliarUICaller::LoadMachineGunTutorial() { MakeScreen(MachineGunTutorialUI); }

InMidGamePowerUpPupUpUI* AucsiliarUICaller::MakePopUp(const engine::TemplateKey& key, SyringaSkinData* data,
                                                       CloseEvents onClose)
{
    engine::GameObject* screen = MakeScreen(key);
    InMidGamePowerUpPupUpUI* popUp = screen ? screen->GetComponent<InMidGamePowerUpPupUpUI>() : nullptr;
    // Covers both a screen that was not built and one built without the component. In the second
    // case the object is destroyed, so no screen stays up that the caller has no handle to.
    if (!popUp) {
        engine::Log::Warning("AucsiliarUICaller: '" + key.Key + "' has no InMidGamePowerUpPupUpUI");
        if (screen)
            GetEngine().Destroy(*screen);
        return nullptr;
    }
    if (data)
        popUp->SkinData = data;
    // Runs after the record is set, because SetData takes the sprite from SkinData. The pop-up's
    // own Start calls SetData again without a callback, which keeps the one given here.
    popUp->SetData(std::move(onClose));
    return popUp;
}

engine::GameObject* AucsiliarUICaller::MakeScreen(const engine::TemplateKey& key)
{
    // An unset key returns without a warning here, though MakePopUp still logs one for it.
    if (key.Empty())
        return nullptr;
    engine::GameObject* screen = engine::Assets().Instantiate(key);
    if (!screen)
        engine::Log::Warning("AucsiliarUICaller: cannot build '" + key.Key + "'");
    return screen;
}

void AucsiliarUICaller::Register(engine::Registry& registry)
{
    registry.Component<AucsiliarUICaller>("AucsiliarUICaller")
        .Field("InMidGamePowerUp", &AucsiliarUICaller::InMidGamePowerUp)
        .Field("FreePopUp", &AucsiliarUICaller::FreePopUp)
        .Field("MachineGunAimUI", &AucsiliarUICaller::MachineGunAimUI)
        .Field("MachineGunTutorialUI", &AucsiliarUICaller::MachineGunTutorialUI)
        .Method("ShowInMidGamePowerUp", &AucsiliarUICaller::ShowInMidGamePowerUpByName)
        .Method("LoadMachineGunUIAim", &AucsiliarUICaller::LoadMachineGunUIAim)
        .Method("LoadMachineGunTutorial", &AucsiliarUICaller::LoadMachineGunTutorial);
}

}
