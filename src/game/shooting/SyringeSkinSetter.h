#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

class ShootController;
class SyringaSkinData;
class SyringeSkinData;

// Decides which skin record is in force (a chosen power-up wins over the selected skin) and
// applies it: the enemies' global fill and the shooter's mode and dart.
class SyringeSkinSetter : public engine::Component {
public:
    static SyringeSkinSetter* Instance();

    engine::Ref<SyringeSkinData> Skins;
    // Power-up index the test entry selects.
    int TestPowerUpId = 3;

    void Awake() override;

    SyringaSkinData* GetNeededSkin() const;
    void Set(ShootController& controller);
    // Imposes a record for a stretch of a level without storing anything.
    void Set(ShootController& controller, const SyringaSkinData& data);
    engine::TemplateKey GetSkinPrefabAndSetData();
    void TestPowerUpSet();

    static void SelectedSkin(int id);
    static void Select(int id);
    static void SelectPowerUp(int id);
    static void RefreshCharacterSkin();
    // A power-up lasts one level: the flow clears it whenever a level starts or ends.
    static void LevelIsComplited();

    // Sets the enemies' global fill colour and texture from a record.
    static void ApplyFill(const SyringaSkinData& data);

    static void Register(engine::Registry& registry);
};

}
