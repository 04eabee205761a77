#pragma once
#include <string>

#include "platform/core/Notification.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

// What an input field accepts.
enum class InputContent { Standard, IntegerNumber, DecimalNumber };

// A one-line text entry. A click focuses it; typed text arrives through the interface system
// (UiSystem::TypeText), which hands it to the focused field. The label shows the text, the
// placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    std::string Value;
    Ref<Text> TextComponent;
    Ref<Graphic> Placeholder;
    InputContent ContentType = InputContent::Standard;
    // Longest text accepted; 0 for no limit.
    int CharacterLimit = 0;
    Notification<const std::string&> ValueChanged;
    // Raised with the text when editing ends (submit or focus lost).
    Notification<const std::string&> EndEdit;
    SceneEvent OnSubmit;

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& data) override;

    bool IsFocused() const { return focused_; }
    void Focus();
    void Unfocus();
    void SetText(const std::string& value);
    // Appends what the content type and the limit allow.
    void Append(const std::string& typed);
    void DeleteBackward();
    // Ends editing and raises OnSubmit.
    void Submit();

private:
    bool Accepts(char c, const std::string& sofar) const;
    void Show();

    bool focused_ = false;
};

}
