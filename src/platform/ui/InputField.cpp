/*
 * Keeps the text of an entry field and its focus. Every edit goes through SetText, which filters
 * the whole string again, refreshes the label and placeholder and reports a real change. Focus is
 * held both here and in the interface system, so the two are updated together.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/UiSystem.h"

namespace engine {

void InputField::Start() { SetText(Value); }

void InputField::OnDisable()
{
    Selectable::OnDisable();
    Unfocus();
}

void InputField::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        Focus();
}

void InputField::Focus()
{
    if (focused_)
        return;
    focused_ = true;
    if (UiSystem* system = GetEngine().GetSystem<UiSystem>())
        system->SetFocus(this);
}

void InputField::Unfocus()
{
    if (!focused_)
        return;
    // Cleared before anything is notified, so a nested Unfocus returns early and EndEdit is raised
    // once.
    focused_ = false;
    // Another field may hold the focus by now; it must not lose it here.
    if (UiSystem* system = GetEngine().GetSystem<UiSystem>(); system && system->FocusedField() == this)
        system->SetFocus(nullptr);
    EndEdit.Raise(Value);
}

void InputField::SetText(const std::string& value)
{
    std::string accepted;
    // Each character is judged against what was accepted so far: as a decimal number, "1-2.3.4"
    // becomes "12.34".
    for (char c : value)
        if (Accepts(c, accepted))
            accepted.push_back(c);
    if (accepted == Value) {
        // The label may still be out of date, as at Start, though there is no change to report.
        Show();
        return;
    }
    Value = std::move(accepted);
    Show();
    ValueChanged.Raise(Value);
}

void InputField::Append(const std::string& typed) { SetText(Value + typed); }

void InputField::DeleteBackward()
{
    if (!Value.empty())
        SetText(Value.substr(0, Value.size() - 1));
}

void InputField::Submit()
{
    // EndEdit therefore comes before OnSubmit, and is skipped if the field was not focused.
    Unfocus();
    OnSubmit.Invoke();
}

bool InputField::Accepts(char c, const std::string& sofar) const
{
    if (CharacterLimit > 0 && static_cast<int>(sofar.size()) >= CharacterLimit)
        return false;
    if (c == '\n' || c == '\r')
        return false;
    switch (ContentType) {
    case InputContent::Standard: return true;
    case InputContent::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && sofar.empty());
    case InputContent::DecimalNumber:
        return (c >= '0' && c <= '9') || (c == '-' && sofar.empty()) || (c == '.' && sofar.find('.') == std::string::npos);
    }
    return false;
}

void InputField::Show()
{
    if (Text* label = TextComponent.Get())
        label->Value = Value;
    if (Graphic* placeholder = Placeholder.Get())
        placeholder->SetEnabled(Value.empty());
}

}
