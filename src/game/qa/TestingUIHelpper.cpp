/*
 * Drives a debug menu that stops game time, checks typed numbers and stores the chosen values.
 * Each entry goes through ReadNumber, is checked against its own range or catalogue, and is then
 * either applied or answered through Say. Choosing a group or a level ends in Leave, which
 * restarts from the first scene, while skins, power-ups and the switches act with the menu still
 * open. Close is the way back into the running game, and it restores time only when neither a
 * pause nor a pop-up still holds it.
 */
#include "game/qa/TestingUIHelpper.h"

#include <charconv>

#include "game/flow/PauseScreen.h"
#include "game/offers/TimeFreeze.h"
#include "game/persistence/GamePrefs.h"
#include "game/qa/TestingRemoteOverride.h"
#include "game/qa/TestingUIInstancer.h"
#include "game/shooting/SyringeSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

struct QaMenuStatics {
    bool FpsState = false;
};

// Message returns a reference, so the empty case needs a string that outlives the call.
const std::string kNoQaMessage;

// A skin id names a record when it decodes to an entry of its page; negative ids mean the default.
bool SkinExists(const SyringeSkinData& skins, int id) { return id < 0 || skins.SkinById(id) != skins.DefoultSkin.Get(); }

}

bool& TestingUIHelpper::FPSState() { return engine::Statics<QaMenuStatics>().FpsState; }

void TestingUIHelpper::Awake()
{
    engine::Time::SetTimeScale(0.0f);
    UpdateFpsData();
    UpdateMidPopUpText();
}

void TestingUIHelpper::ClickedGroup(int id)
{
    // The group is only stored here; it reaches the flags when SetNewData next runs, so the menu
    // leaves for a fresh scene load.
    TestingRemoteOverride::SetNewGroup(id);
    Leave();
}

void TestingUIHelpper::ClickedSetLevel()
{
    const std::optional<int> level = ReadNumber(LevelField, "level");
    if (!level)
        return;
    if (*level < 1) {
        Say("No level " + std::to_string(*level) + ": levels start at 1");
        return;
    }
    // Players count levels from 1 and the saved value counts from 0, so typing 5 stores 4. It is
    // saved before Leave so that the reloaded scene can read it.
    GamePrefs::SetCurrentLevel(*level - 1);
    Leave();
}

void TestingUIHelpper::ClickedSetPW()
{
    // The number is read before the setter is checked, so bad text is reported even in a scene
    // without a setter.
    const std::optional<int> number = ReadNumber(PowerUpField, "power-up");
    SyringeSkinSetter* setter = SyringeSkinSetter::Instance();
    if (!number || !setter)
        return;
    const int count = setter->Skins ? static_cast<int>(setter->Skins->PowerUp.size()) : 0;
    // The order of these tests matters. Without a catalogue count is 0, so every number is refused
    // by the first two tests and Skins is never dereferenced. With 3 power-ups, 3 reads index 2
    // and 4 is refused.
    if (*number < 1 || *number > count || !setter->Skins->PowerUpAt(*number - 1)) {
        Say("No power-up " + std::to_string(*number) + ": power-ups are 1 to " + std::to_string(count));
        return;
    }
    SyringeSkinSetter::SelectPowerUp(*number - 1);
    Say("Power-up " + std::to_string(*number) + " set");
}

void TestingUIHelpper::ClickedSetSkin()
{
    const std::optional<int> id = ReadNumber(SkinField, "skin");
    SyringeSkinSetter* setter = SyringeSkinSetter::Instance();
    if (!id || !setter)
        return;
    // A missing catalogue refuses every id, even a negative one that SkinExists would accept as
    // the default.
    if (!setter->Skins || !SkinExists(*setter->Skins, *id)) {
        Say("No skin " + std::to_string(*id));
        return;
    }
    SyringeSkinSetter::Select(*id);
    Say("Skin " + std::to_string(*id) + " set");
}

void TestingUIHelpper::ClickedFpsButton()
{
    FPSState() = !FPSState();
    UpdateFpsData();
}

void TestingUIHelpper::ClickedMidPopUp()
{
    // The new state is worked out before pinning, because PinMidLevelPopUp overwrites the flag
    // read here. The label update must follow the pin: from off, show is true and the label
    // becomes "MID POP-UP OFF".
    const bool show = !GamePrefs::GetCanShowInMidPW();
    TestingRemoteOverride::PinMidLevelPopUp(show);
    UpdateMidPopUpText();
    Say(show ? "Mid-level pop-up on" : "Mid-level pop-up off");
}

void TestingUIHelpper::UpdateMidPopUpText()
{
    if (MidPopUpButtonText)
        MidPopUpButtonText->SetText(GamePrefs::GetCanShowInMidPW() ? "MID POP-UP OFF" : "MID POP-UP ON");
}

void TestingUIHelpper::ClickedProbes()
{
    if (!ProbesPrefab.Key.empty())
        engine::Assets().Instantiate(ProbesPrefab);
}

// A game that was paused or held by a pop-up before the menu opened is still theirs to give back:
// normal speed now would run it behind the PAUSED panel or the pop-up.
void TestingUIHelpper::Close()
{
    const PauseScreen* pause = PauseScreen::Instance();
    if (!(pause && pause->IsPaused()) && !TimeFreeze::IsHeld())
        engine::Time::SetTimeScale(1.0f);
    GetEngine().Destroy(Object());
}

// The label names what the next press does.
void TestingUIHelpper::UpdateFpsData()
{
    if (FpsButtonText)
        FpsButtonText->SetText(FPSState() ? "FPS OFF" : "FPS ON");
    // The instancer reads the same FPSState, so this call adds or removes the counter at once.
    // Awake also comes through here, which brings label and counter into line when the menu opens.
    if (TestingUIInstancer* instancer = TestingUIInstancer::Instance())
        instancer->CeckFps();
}

const std::string& TestingUIHelpper::Message() const { return MessageText ? MessageText->Value : kNoQaMessage; }

// Parses a whole decimal int, or reports the problem on the menu and returns nothing. A missing
// field counts as empty text, and range checks are left to the callers, so "-3" is returned as -3.
std::optional<int> TestingUIHelpper::ReadNumber(const engine::Ref<engine::InputField>& field, const std::string& what)
{
    const std::string text = field ? field->Value : std::string();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a". A
    // leading space or plus sign and a number too large for an int fail through error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Say("Type a " + what + " number");
        return std::nullopt;
    }
    return value;
}

void TestingUIHelpper::Say(const std::string& message)
{
    engine::Log::Info("qa menu: " + message);
    if (MessageText)
        MessageText->SetText(message);
}

// Every way out of the menu but closing it starts the first scene again with the new values. A paused
// level is left the way its pause screen's restart leaves it: the pause going away with the level
// would otherwise hand the time it found (slow motion) to the next one.
void TestingUIHelpper::Leave()
{
    if (PauseScreen* pause = PauseScreen::Instance(); pause && pause->IsPaused()) {
        pause->Restart();
        return;
    }
    // Awake set the time scale to 0, so it is put back before the load; otherwise the next scene
    // could start frozen.
    engine::Time::SetTimeScale(1.0f);
    GetEngine().LoadScene(0);
}

void TestingUIHelpper::Register(engine::Registry& registry)
{
    registry.Component<TestingUIHelpper>("TestingUIHelpper")
        .Field("LevelField", &TestingUIHelpper::LevelField)
        .Field("PowerUpField", &TestingUIHelpper::PowerUpField)
        .Field("SkinField", &TestingUIHelpper::SkinField)
        .Field("FpsButtonText", &TestingUIHelpper::FpsButtonText)
        .Field("MidPopUpButtonText", &TestingUIHelpper::MidPopUpButtonText)
        .Field("MessageText", &TestingUIHelpper::MessageText)
        .Field("ProbesPrefab", &TestingUIHelpper::ProbesPrefab)
        .Method("ClickedGroup", &TestingUIHelpper::ClickedGroup)
        .Method("ClickedSetLevel", &TestingUIHelpper::ClickedSetLevel)
        .Method("ClickedSetPW", &TestingUIHelpper::ClickedSetPW)
        .Method("ClickedSetSkin", &TestingUIHelpper::ClickedSetSkin)
        .Method("ClickedFpsButton", &TestingUIHelpper::ClickedFpsButton)
        .Method("ClickedMidPopUp", &TestingUIHelpper::ClickedMidPopUp)
        .Method("ClickedProbes", &TestingUIHelpper::ClickedProbes)
        .Method("Close", &TestingUIHelpper::Close)
        .Method("UpdateFpsData", &TestingUIHelpper::UpdateFpsData);
}

}
