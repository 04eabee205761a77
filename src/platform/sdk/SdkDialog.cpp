/*
 * Builds a modal page out of the shared screen parts: a title, a body and a column of buttons, one
 * for each choice. A tap and a direct call to Choose take the same path, by name, to the stored
 * answer.
 */
#include "platform/sdk/SdkDialog.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/SdkScreenParts.h"
#include "platform/ui/Button.h"

namespace engine {
namespace {
constexpr float kDialogButtonGap = 190.0f;
}

SdkDialog& SdkDialog::Create(Engine& engine, const std::string& name, const std::string& title, const std::string& body,
                             std::vector<Choice> choices)
{
    GameObject& root = CreateSdkScreenRoot(engine, name);
    SdkDialog& dialog = root.AddComponent<SdkDialog>();
    Transform& parent = root.GetTransform();
    AddSdkLabel(engine, parent, "Title", title, 84.0f, {0.0f, 420.0f});
    AddSdkLabel(engine, parent, "Body", body, 48.0f, {0.0f, 280.0f});
    float y = 60.0f;
    for (const Choice& choice : choices) {
        GameObject& button = AddSdkButton(engine, parent, choice.Name, choice.Label, {0.0f, y});
        // The listener runs long after this loop, so it captures its own copy of the name rather
        // than the loop's reference.
        const std::string chosen = choice.Name;
        button.GetComponent<Button>()->OnClick.AddListener(dialog, [&dialog, chosen] { dialog.Choose(chosen); });
        // Buttons stack downwards from 60: the second sits at -130, the third at -320.
        y -= kDialogButtonGap;
    }
    dialog.choices_ = std::move(choices);
    return dialog;
}

// The first match wins when names repeat, and a choice with an empty answer still counts as found.
bool SdkDialog::Choose(const std::string& name)
{
    for (const Choice& choice : choices_)
        if (choice.Name == name) {
            // The answer removes this dialog: keep what it needs.
            const std::function<void()> answer = choice.Answer;
            if (answer)
                answer();
            return true;
        }
    return false;
}

std::vector<std::string> SdkDialog::ChoiceNames() const
{
    std::vector<std::string> names;
    for (const Choice& choice : choices_)
        names.push_back(choice.Name);
    return names;
}

}
