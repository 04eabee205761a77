#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// The local SDK's own page over everything: the rate-us prompt and the privacy pages. A tap on one
// of its buttons (or Choose, for the bot and tests) runs that button's answer; the SDK then removes it.
class SdkDialog : public Component {
public:
    // One button: its object's name, its label and what it answers.
    struct Choice {
        std::string Name;
        std::string Label;
        std::function<void()> Answer;
    };

    static SdkDialog& Create(Engine& engine, const std::string& name, const std::string& title, const std::string& body,
                             std::vector<Choice> choices);

    // Runs the answer of the button with this object name; false when there is none.
    bool Choose(const std::string& name);
    std::vector<std::string> ChoiceNames() const;

private:
    std::vector<Choice> choices_;
};

}
