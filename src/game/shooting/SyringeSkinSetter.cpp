/*
 * Picks the skin record in force from the saved choices and pushes it to the shader globals and
 * the shooter. The static selectors store a choice first and then refresh, and the refresh reads
 * that choice back through GetNeededSkin. A record passed straight to Set skips the stored choice,
 * so the next refresh replaces it.
 */
#include "game/shooting/SyringeSkinSetter.h"

#include "game/Instance.h"
#include "game/persistence/GamePrefs.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/SyringeSkinData.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Material.h"

namespace game {

SyringeSkinSetter* SyringeSkinSetter::Instance() { return InstanceOf<SyringeSkinSetter>(); }

void SyringeSkinSetter::Awake() { SetInstance(this); }

SyringaSkinData* SyringeSkinSetter::GetNeededSkin() const
{
    if (!Skins)
        return nullptr;
    const int powerUp = GamePrefs::GetCurentPowerUp();
    // A negative index means that no power-up is chosen, so the saved skin decides.
    if (powerUp >= 0) {
        // A stale index (a catalogue that shrank since it was saved) counts as no power-up.
        if (SyringaSkinData* record = Skins->PowerUpAt(powerUp))
            return record;
    }
    return Skins->GetCurentSelectedSkin();
}

void SyringeSkinSetter::Set(ShootController& controller)
{
    SyringaSkinData* record = GetNeededSkin();
    if (!record) {
        engine::Log::Warning("SyringeSkinSetter: the catalogue has no skin to apply");
        return;
    }
    Set(controller, *record);
}

void SyringeSkinSetter::Set(ShootController& controller, const SyringaSkinData& data)
{
    ApplyFill(data);
    controller.SetActiveSyring(data);
}

// For a caller that needs only the dart's template: the fill is applied here too, but no
// controller is touched. An empty key means there was no record, and the fill then stays as it
// was.
engine::TemplateKey SyringeSkinSetter::GetSkinPrefabAndSetData()
{
    SyringaSkinData* record = GetNeededSkin();
    if (!record)
        return {};
    ApplyFill(*record);
    return record->Prefab;
}

void SyringeSkinSetter::TestPowerUpSet() { SelectPowerUp(TestPowerUpId); }

void SyringeSkinSetter::SelectedSkin(int id)
{
    // Saved before the refresh, which finds its record by reading the saved id.
    GamePrefs::SetCurentSkin(id);
    RefreshCharacterSkin();
}

void SyringeSkinSetter::Select(int id)
{
    SelectedSkin(id);
    RefreshCharacterSkin();
}

void SyringeSkinSetter::SelectPowerUp(int id)
{
    GamePrefs::SetPowerUp(id);
    RefreshCharacterSkin();
}

void SyringeSkinSetter::RefreshCharacterSkin()
{
    ShootController* controller = ShootController::Instance();
    // Either one may be absent, for instance where no shooter exists; the choice is then only
    // stored and nothing is applied.
    SyringeSkinSetter* setter = Instance();
    if (controller && setter)
        setter->Set(*controller);
}

// Clears only the stored index; the skin already applied stays until the next refresh or Set.
void SyringeSkinSetter::LevelIsComplited() { GamePrefs::ResetPowerUp(); }

void SyringeSkinSetter::ApplyFill(const SyringaSkinData& data)
{
    engine::ShaderGlobals::SetGlobalColor("_ColorMainGl", data.EnemyFillColor);
    engine::ShaderGlobals::SetGlobalTexture("_MainTexGl", data.EnemyFillTexture);
}

void SyringeSkinSetter::Register(engine::Registry& registry)
{
    registry.Component<SyringeSkinSetter>("SyringeSkinSetter")
        .Field("Skins", &SyringeSkinSetter::Skins)
        .Field("TestPowerUpId", &SyringeSkinSetter::TestPowerUpId)
        .Method("TestPowerUpSet", &SyringeSkinSetter::TestPowerUpSet);
}

}
