#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class InputField;
class Registry;
class Text;
}

namespace game {

// The QA menu: jump to a level, force a skin or a power-up, pin a test group, show the frame
// rate. The game is frozen while it is open. An entry that names no level, skin or power-up is
// refused with a line on the menu, and nothing is stored.
class TestingUIHelpper : public engine::Component {
public:
    engine::Ref<engine::InputField> LevelField;
    engine::Ref<engine::InputField> PowerUpField;
    engine::Ref<engine::InputField> SkinField;
    engine::Ref<engine::Text> FpsButtonText;
    // Label of the mid-level pop-up switch; like the frame-rate one it names what a press does.
    engine::Ref<engine::Text> MidPopUpButtonText;
    // Where refusals and confirmations are shown.
    engine::Ref<engine::Text> MessageText;
    // The privacy and rate-us probe the menu can open over itself.
    engine::TemplateKey ProbesPrefab;

    // The frame-rate counter is wanted; lasts for the process.
    static bool& FPSState();

    void Awake() override;

    void ClickedGroup(int id);
    // The level as players number it (the saved level plus one).
    void ClickedSetLevel();
    // The power-up as the command line's --power-up counts it: from 1, in the catalogue's order.
    void ClickedSetPW();
    void ClickedSetSkin();
    void ClickedFpsButton();
    // Switches the mid-level power-up pop-up on or off for this device, pinned over remote values.
    void ClickedMidPopUp();
    void ClickedProbes();
    void Close();
    void UpdateFpsData();

    const std::string& Message() const;

    static void Register(engine::Registry& registry);

private:
    std::optional<int> ReadNumber(const engine::Ref<engine::InputField>& field, const std::string& what);
    void Say(const std::string& message);
    void UpdateMidPopUpText();
    void Leave();
};

}
