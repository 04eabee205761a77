/*
 * Checks how a saved skin id or power-up becomes a weapon record, and how that record reaches the
 * shooting modes and the enemies' global fill. Most cases use a small hand-made catalogue and a
 * rig whose two modes only log the calls they get, so the order and number of calls can be
 * compared exactly. The choice is stored in the game preferences, read back by the setter and
 * passed through the controller to the mode of the record's type. One case walks the shipped
 * catalogue instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/persistence/GamePrefs.h"
#include "game/route/SetSkinObjective.h"
#include "game/shooting/Bulet.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootLogic.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "support/TestEngine.h"

using namespace game;
using testing_support::TestEngine;

namespace {

// A shooting mode that writes down what the controller asks of it.
class RecordingMode : public ShootLogic {
public:
    std::vector<std::string> Calls;
    void EnableShootMode() override
    {
        // A repeated enable leaves no entry, so each "enable" in the log stands for a real change
        // of state. Disabling works the same way.
        if (IsActive)
            return;
        IsActive = true;
        Calls.push_back("enable");
    }
    void DisableShootMode() override
    {
        if (!IsActive)
            return;
        IsActive = false;
        Calls.push_back("disable");
    }

protected:
    // Logging the template key shows which record arrived and how many times, without creating a
    // weapon.
    void TakeWeapon(const engine::TemplateKey& weapon) override { Calls.push_back("update " + weapon.Key); }
    void ReadyWeapon() override {}
};

// The fill texture's name is built from the prefab key, so "Bomb" gives "BombFill" and a test can
// tell from the shader global which record was applied. The default fill has zero alpha.
std::shared_ptr<SyringaSkinData> Record(const std::string& prefab, ShootingType type = ShootingType::Simple,
                                        engine::Color fill = {1, 1, 1, 0})
{
    auto record = std::make_shared<SyringaSkinData>();
    record->Prefab.Key = prefab;
    record->Typeshooting = type;
    record->EnemyFillColor = fill;
    record->EnemyFillTexture = prefab + "Fill";
    return record;
}

// Three common skins (the second left empty), three rare, two epic, two power-ups.
struct Catalogue {
    Catalogue()
    {
        // The data object and the record list have default initialisers, so both exist before this
        // body fills them.
        data->DefoultSkin = keep(Record("Default"));
        data->CamonSkins = {keep(Record("Common0")), nullptr, keep(Record("Common2"))};
        data->RareSkins = {keep(Record("Rare0")), keep(Record("Rare1")), keep(Record("Rare2"))};
        data->EpicSkins = {keep(Record("Epic0")), keep(Record("Epic1"))};
        data->PowerUp = {keep(Record("Bomb")), keep(Record("Gun", ShootingType::MachineGun, {1, 0, 0, 1}))};
    }
    // Stores the shared pointer in records, which keeps the record alive for as long as the
    // catalogue, and hands back a reference made from the raw pointer.
    engine::Ref<SyringaSkinData> keep(std::shared_ptr<SyringaSkinData> record)
    {
        records.push_back(record);
        return engine::Ref<SyringaSkinData>(record.get());
    }
    std::string SelectedPrefab() const { return data->GetCurentSelectedSkin()->Prefab.Key; }

    std::shared_ptr<SyringeSkinData> data = std::make_shared<SyringeSkinData>();
    std::vector<std::shared_ptr<SyringaSkinData>> records;
};

// A scene with the skin setter and a shooting rig serving the simple and machine-gun modes.
struct Rig {
    // Without a shooter only the setter is created, and controller, simple and gun stay null.
    explicit Rig(TestEngine& test, bool withShooter = true)
    {
        engine::GameObject& setterObject = test.engine.CreateObject("Skins");
        setter = &setterObject.AddComponent<SyringeSkinSetter>();
        setter->Skins = engine::Ref<SyringeSkinData>(catalogue.data.get());
        if (!withShooter)
            return;
        engine::GameObject& rig = test.engine.CreateObject("Hands");
        // Both modes are the same component type on one object, so they are told apart by these
        // pointers and by Type, which is changed only on the gun.
        simple = &rig.AddComponent<RecordingMode>();
        gun = &rig.AddComponent<RecordingMode>();
        gun->Type = ShootingType::MachineGun;
        controller = &rig.AddComponent<ShootController>();
        // Each mode needs its way back to the controller, as its shots are raised there, and the
        // controller needs the list to find a mode for a record.
        simple->ShootController = controller;
        gun->ShootController = controller;
        controller->ShottingLogics = {simple, gun};
    }
    Catalogue catalogue;
    SyringeSkinSetter* setter = nullptr;
    ShootController* controller = nullptr;
    RecordingMode* simple = nullptr;
    RecordingMode* gun = nullptr;
};

}

TEST(SkinCatalogue, DecodesTheSavedSkinId)
{
    struct Case {
        int id;
        const char* prefab;
    };
    // The expected values fit a page chosen by size and an entry chosen by remainder: 201 is rare
    // with 201 % 100 = 1, and 2001 is epic with 2001 % 1000 = 1. An index past the end of its page
    // gives the default, as 199 does with 99 in a page of three.
    const Case cases[] = {
        {-1, "Default"}, {-7, "Default"}, {0, "Common0"}, {1, "Default"},  // an empty entry
        {2, "Common2"},   {5, "Default"},  {99, "Default"}, {100, "Rare0"}, {102, "Rare2"},
        {199, "Default"}, {201, "Rare1"},  {999, "Default"}, {1000, "Epic0"}, {1001, "Epic1"},
        {1002, "Default"}, {2001, "Epic1"},
    };
    TestEngine test;
    Catalogue catalogue;
    for (const Case& c : cases) {
        GamePrefs::SetCurentSkin(c.id);
        EXPECT_EQ(catalogue.SelectedPrefab(), c.prefab) << "skin id " << c.id;
    }
}

TEST(SkinCatalogue, AFreshInstallThrowsTheDefaultSkin)
{
    // No skin id is stored first, so the result rests on what the preferences give for an unset
    // id.
    TestEngine test;
    Catalogue catalogue;
    EXPECT_EQ(catalogue.SelectedPrefab(), "Default");
}

TEST(SkinSetter, AChosenPowerUpWinsUntilTheLevelIsOver)
{
    TestEngine test;
    Rig rig(test);
    SyringeSkinSetter::Select(2);
    EXPECT_EQ(rig.setter->GetNeededSkin()->Prefab.Key, "Common2");

    // Skin 2 stays saved underneath; the power-up only takes precedence over it, which is why
    // Common2 can come back later.
    SyringeSkinSetter::SelectPowerUp(0);
    EXPECT_EQ(rig.setter->GetNeededSkin()->Prefab.Key, "Bomb");
    EXPECT_EQ(rig.simple->Calls.back(), "update Bomb");
    EXPECT_EQ(engine::ShaderGlobals::GetGlobalTexture("_MainTexGl"), "BombFill");

    SyringeSkinSetter::LevelIsComplited();
    // The value -10 stands for no power-up here; 0 would be the first entry of the list.
    EXPECT_EQ(GamePrefs::GetCurentPowerUp(), -10);
    EXPECT_EQ(rig.simple->Calls.back(), "update Bomb") << "clearing the power-up does not re-apply the skin";
    // The weapon in hand changes only when the skin is applied again, and this call does that from
    // the saved id.
    rig.setter->Set(*rig.controller);
    EXPECT_EQ(rig.simple->Calls.back(), "update Common2");
    EXPECT_EQ(engine::ShaderGlobals::GetGlobalTexture("_MainTexGl"), "Common2Fill");
}

TEST(SkinSetter, APowerUpIndexBeyondTheListFallsBackToTheSelectedSkin)
{
    TestEngine test;
    Rig rig(test);
    GamePrefs::SetCurentSkin(100);
    // The list holds two power-ups, so index 7 names none and skin 100, the first rare one, is
    // used.
    GamePrefs::SetPowerUp(7);
    EXPECT_EQ(rig.setter->GetNeededSkin()->Prefab.Key, "Rare0");
    EXPECT_EQ(rig.setter->GetSkinPrefabAndSetData().Key, "Rare0");
}

TEST(SkinSetter, SelectingStoresAndAppliesTheSkinTwice)
{
    TestEngine test;
    Rig rig(test);
    SyringeSkinSetter::Select(1000);
    EXPECT_EQ(GamePrefs::GetCurentSkin(), 1000);
    // The first refresh enables the mode and hands it the record; the second hands it over twice more.
    EXPECT_EQ(rig.simple->Calls, (std::vector<std::string>{"enable", "update Epic0", "update Epic0", "update Epic0"}));
}

TEST(SkinSetter, SelectingWithoutAShooterOnlyStores)
{
    TestEngine test;
    Rig rig(test, false);
    SyringeSkinSetter::Select(102);
    SyringeSkinSetter::SelectPowerUp(1);
    EXPECT_EQ(GamePrefs::GetCurentSkin(), 102);
    EXPECT_EQ(GamePrefs::GetCurentPowerUp(), 1);
    // The fill belongs to applying a record, and with no shooter none is applied, so the global
    // must not even exist.
    EXPECT_FALSE(engine::ShaderGlobals::HasGlobalColor("_ColorMainGl"));
}

TEST(SkinSetter, SetsTheEnemiesGlobalFillFromTheRecordInForce)
{
    TestEngine test;
    Rig rig(test);
    // Index 1 is the gun record, the only one in the catalogue with a visible fill: red at full
    // alpha.
    SyringeSkinSetter::SelectPowerUp(1);
    EXPECT_EQ(engine::ShaderGlobals::GetGlobalColor("_ColorMainGl"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(engine::ShaderGlobals::GetGlobalTexture("_MainTexGl"), "GunFill");
    // An imposed record fills too, and stores nothing.
    std::shared_ptr<SyringaSkinData> imposed = Record("Finale", ShootingType::Simple, {0, 0, 1, 1});
    rig.setter->Set(*rig.controller, *imposed);
    EXPECT_EQ(engine::ShaderGlobals::GetGlobalColor("_ColorMainGl"), (engine::Color{0, 0, 1, 1}));
    // The power-up chosen earlier is still saved, so the imposed record lasts only until a skin is
    // applied from the preferences again.
    EXPECT_EQ(GamePrefs::GetCurentPowerUp(), 1);
}

TEST(ShootController, StartsWithTheRecordInForceAndKeepsItsRestRotation)
{
    TestEngine test;
    Rig rig(test);
    // The skin and the rotation are both set before the first frame, because that frame picks the
    // record in force and notes the rest rotation.
    GamePrefs::SetCurentSkin(0);
    rig.controller->GetTransform().SetLocalEulerAngles({0, 30, 0});
    test.Frames(1);
    EXPECT_EQ(rig.controller->ActoalShooting.Get(), rig.simple);
    EXPECT_EQ(rig.simple->Calls, (std::vector<std::string>{"enable", "update Common0"}));
    // Multiplying by the inverse leaves the difference between the two rotations, whose angle is
    // near zero when they match.
    EXPECT_NEAR(glm::angle(rig.controller->StartRotation * glm::inverse(engine::EulerToQuat({0, 30, 0}))), 0.0f, 1e-4f);
}

TEST(ShootController, SwitchesModesAsTheRecordsDemand)
{
    TestEngine test;
    Rig rig(test);
    std::shared_ptr<SyringaSkinData> dart = Record("Dart");
    std::shared_ptr<SyringaSkinData> gun = Record("Gun", ShootingType::MachineGun);

    // No frame has run yet, so no mode is in force and the switch enables one and hands it the
    // record a single time.
    ASSERT_TRUE(rig.controller->SetActiveSyring(*dart));
    EXPECT_EQ(rig.simple->Calls, (std::vector<std::string>{"enable", "update Dart"}));

    // The mode in force is handed a record of its own type twice, and stays enabled.
    rig.simple->Calls.clear();
    ASSERT_TRUE(rig.controller->SetActiveSyring(*dart));
    EXPECT_EQ(rig.simple->Calls, (std::vector<std::string>{"update Dart", "update Dart"}));
    EXPECT_TRUE(rig.simple->IsActive);

    rig.simple->Calls.clear();
    ASSERT_TRUE(rig.controller->SetActiveSyring(*gun));
    // The outgoing mode is only disabled; it must not be handed a record of a type it doesn't
    // serve.
    EXPECT_EQ(rig.simple->Calls, (std::vector<std::string>{"disable"}));
    EXPECT_EQ(rig.gun->Calls, (std::vector<std::string>{"enable", "update Gun"}));
    EXPECT_EQ(rig.controller->ActoalShooting.Get(), rig.gun);
}

TEST(ShootController, ARecordNoModeServesStopsTheSwitchAndKeepsThePlayerArmed)
{
    TestEngine test;
    Rig rig(test);
    std::shared_ptr<SyringaSkinData> gun = Record("Gun", ShootingType::MachineGun);
    // Neither mode of the rig has this type, so the controller finds none to switch to.
    std::shared_ptr<SyringaSkinData> headshot = Record("Head", ShootingType::Headshoot);
    rig.controller->SetActiveSyring(*gun);

    engine::LogCapture log;
    EXPECT_FALSE(rig.controller->SetActiveSyring(*headshot));
    EXPECT_TRUE(log.Contains("No ShootingClass"));
    EXPECT_EQ(rig.controller->ActoalShooting.Get(), rig.gun) << "the old mode stays in force";
    EXPECT_TRUE(rig.gun->IsActive) << "and armed";
    // The list must match exactly, so disabling the gun and enabling it again would fail here even
    // though it ended up active.
    EXPECT_EQ(rig.gun->Calls, (std::vector<std::string>{"enable", "update Gun"})) << "untouched by the failed switch";
    EXPECT_FALSE(rig.simple->IsActive);
}

TEST(ShootController, RaisesWasShotedForTheModes)
{
    TestEngine test;
    Rig rig(test);
    int shots = 0;
    rig.controller->WasShoted.AddListener([&] { ++shots; });
    // Each mode reports through its own ShootController field, and both reach the one listener on
    // the shared controller.
    rig.simple->WasShooted();
    rig.gun->WasShooted();
    EXPECT_EQ(shots, 2);
}

TEST(SkinCatalogue, TheShippedCatalogueHasDistinctDartsOnEveryPage)
{
    TestEngine test{POPSHOT_CONTENT_DIR};
    engine::Ref<SyringeSkinData> catalogue = test.assets->Data<SyringeSkinData>("shooting/SyringeSkins");
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(catalogue->DefoultSkin);
    EXPECT_GE(catalogue->CamonSkins.size(), 4u);
    EXPECT_GE(catalogue->RareSkins.size(), 2u);
    EXPECT_GE(catalogue->EpicSkins.size(), 2u);

    // The default skin goes in first, so the page entries are compared with it as well as with
    // each other.
    std::vector<SyringaSkinData*> records{catalogue->DefoultSkin.Get()};
    for (const auto* page : {&catalogue->CamonSkins, &catalogue->RareSkins, &catalogue->EpicSkins})
        for (const engine::Ref<SyringaSkinData>& record : *page)
            records.push_back(record.Get());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // An entry may be empty, as in the hand-made catalogue, so it is checked before its prefab
        // is used.
        ASSERT_TRUE(records[i]);
        engine::GameObject* dart = test.assets->Instantiate(records[i]->Prefab);
        ASSERT_TRUE(dart) << records[i]->Prefab.Key;
        EXPECT_TRUE(dart->GetComponent<Bulet>()) << records[i]->Prefab.Key;
        EXPECT_EQ(records[i]->Typeshooting, ShootingType::Simple);
        EXPECT_GT(records[i]->EnemyFillColor.a, 0.0f) << "a visible fill";
        // Comparing only with earlier records covers each pair once and never sets a record
        // against itself.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(records[i]->Prefab.Key, records[j]->Prefab.Key);
            EXPECT_NE(records[i]->EnemyFillColor, records[j]->EnemyFillColor);
        }
    }
    // A saved rare id reaches its page.
    GamePrefs::SetCurentSkin(101);
    // 101 belongs to the rare page with remainder 1, so the second rare record is expected, and
    // compared by address rather than by key.
    EXPECT_EQ(catalogue->GetCurentSelectedSkin(), catalogue->RareSkins[1].Get());
}

TEST(SetSkinObjective, SwitchesTheWeaponToItsRecordAndFinishesOnce)
{
    TestEngine test;
    Rig rig(test);
    std::shared_ptr<SyringaSkinData> gun = Record("Gun", ShootingType::MachineGun);
    SetSkinObjective& objective = test.engine.CreateObject("GunStop").AddComponent<SetSkinObjective>();
    objective.Skin = engine::Ref<SyringaSkinData>(gun.get());
    int finished = 0;
    objective.WasKilled.AddListener([&] { ++finished; });
    // The first frame lets the controller start with the saved skin; a later start could replace
    // the objective's weapon.
    test.Frames(1);
    // Entries from the start are dropped, so the list compared below holds only what the arrival
    // causes.
    rig.gun->Calls.clear();

    objective.IsOnThisArena();
    EXPECT_EQ(rig.controller->ActoalShooting.Get(), rig.gun);
    EXPECT_EQ(rig.gun->Calls, (std::vector<std::string>{"enable", "update Gun"}));
    EXPECT_FALSE(objective.IsAlive());
    EXPECT_EQ(finished, 1);

    objective.IsOnThisArena();
    EXPECT_EQ(finished, 1) << "a second arrival finishes nothing again";
    // Still just the enable and the update from the first arrival: the second hands over no weapon
    // either.
    EXPECT_EQ(rig.gun->Calls.size(), 2u);
}
